# Pellix: the two commands are `make run` and `make test`.
BUILD  ?= build
NATIVE := $(BUILD)/native
WIN    := $(BUILD)/win32
JOBS   ?= $(shell nproc)

.PHONY: all deps build native win32 test layers unit fuzz e2e run bench dist clean

all: build

# Installs whatever a fresh Debian machine lacks (as root, or with sudo).
deps:
	@tools/deps.sh

build: deps native win32

native:
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(NATIVE) -j$(JOBS)

win32:
	cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN) -j$(JOBS)

test: layers build
	$(MAKE) --no-print-directory unit
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory e2e

# Includes point down the layers that tools/layers declares; the check's own test first.
layers:
	tools/check-layers-test.sh
	tools/check-layers.sh

unit:
	ctest --test-dir $(NATIVE) --output-on-failure -j$(JOBS)

# The core's parsers under libFuzzer for a short run each.
fuzz:
	tools/fuzz.sh $(BUILD)/fuzz

# The installer's tests install from the distribution disk, made first. The
# Names tests run once more as a user whose name the code page cannot spell.
e2e:
	tools/dist.sh $(WIN) $(BUILD)/disk
	E2E_DISK=$(BUILD)/disk tools/e2e.sh $(WIN)
	USER=Иван USERNAME=Иван E2E_SHOTS=user E2E_DISK=$(BUILD)/disk tools/e2e.sh $(WIN) --gtest_filter='Names*'
	E2E_DISK=$(BUILD)/disk tools/e2e-dpi.sh $(WIN)

run: build
	tools/run.sh $(WIN)

bench: build
	$(NATIVE)/bench/pellix_bench

dist: build
	tools/dist.sh $(WIN) $(BUILD)/disk

clean:
	rm -rf $(BUILD)
