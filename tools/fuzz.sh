#!/bin/bash
# Builds the libFuzzer targets with clang and runs each for a short while
# (FUZZ_SECONDS, 60 by default), all at once. New inputs go to a scratch
# folder; the seed corpus in tests/fuzz/corpus/<target>/ is only read.
# Exits non-zero when a target finds a crash, a leak or undefined behaviour.
set -u
BUILD=${1:-build/fuzz}
mkdir -p "$BUILD" && BUILD="$(cd "$BUILD" && pwd)"
SECONDS_EACH=${FUZZ_SECONDS:-60}
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

cmake -S "$ROOT/tests/fuzz" -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
if ! cmake --build "$BUILD" -j"$(nproc)" >"$BUILD/build.log" 2>&1; then
  cat "$BUILD/build.log" >&2
  exit 1
fi

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/pellix-fuzz.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
declare -A PIDS
for fuzzer in "$BUILD"/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer" _fuzz)
  mkdir -p "$SCRATCH/$name/corpus"
  seeds=()
  [ -d "$ROOT/tests/fuzz/corpus/$name" ] && seeds=("$ROOT/tests/fuzz/corpus/$name")
  (cd "$SCRATCH/$name" && "$fuzzer" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
     corpus "${seeds[@]}" >log 2>&1) &
  PIDS[$name]=$!
done

STATUS=0
PASSED=0
FAILED=0
for name in "${!PIDS[@]}"; do
  if wait "${PIDS[$name]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$SCRATCH/$name/log" | grep -o '[0-9]*$')
    echo "fuzz $name: clean, ${runs:-?} executions in ${SECONDS_EACH}s"
    PASSED=$((PASSED + 1))
  else
    echo "fuzz $name: FAILED" >&2
    tail -40 "$SCRATCH/$name/log" >&2
    FAILED=$((FAILED + 1))
    STATUS=1
  fi
done
echo "fuzz: $PASSED passed, $FAILED failed"
exit $STATUS
