#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build and test Pellix.
# Safe to run again: it does nothing when every package is already there.
set -e

PACKAGES="cmake make g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev \
 clang libclang-rt-14-dev \
 g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev \
 wine wine32:i386 libwine:i386 libcups2:i386 libxrender1:i386 fonts-wine \
 xvfb xauth imagemagick x11-utils xdotool xclip mscompress \
 cups cups-bsd printer-driver-cups-pdf poppler-utils ghostscript \
 fp-compiler fp-units-fcl fp-units-misc fp-utils tidy"

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

missing() {
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
  done
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi

MISSING=$(missing)
[ -z "$MISSING" ] && exit 0

# A lock held by a concurrent run is waited for rather than failed on.
APT="$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600"
$APT update
$APT install -y --no-install-recommends $MISSING
