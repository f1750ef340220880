#!/bin/bash
# Runs the end-to-end tests: the mingw-built driver under Wine on a private
# Xvfb with a fresh prefix. Screenshots the tests take land as PNG files in
# $BUILD/screenshots; printed PDFs in $CUPS_PDF_OUT. The distribution disk
# (made by tools/dist.sh, $BUILD/../disk unless E2E_DISK names another
# folder) is the prefix's floppy drive A:. Exits non-zero when any test fails.
# E2E_DPI runs the prefix at another DPI than 96 (its screenshots then land
# in $BUILD/screenshots/dpiN); WINE_DESKTOP_SIZE sets the screen's size.
# The prefix is made for the user named by USER (Wine names the profile
# folder after it), so USER=Иван runs the tests as a user whose profile
# folder the code page cannot spell.
set -u
BUILD=${1:-build/win32}
DRIVER="$BUILD/tests/gui/e2e_tests.exe"
E2E_DPI=${E2E_DPI:-96}
SHOTS="$(cd "$BUILD" && pwd)/screenshots"
[ "$E2E_DPI" = 96 ] || SHOTS="$SHOTS/dpi$E2E_DPI"
# E2E_SHOTS names a subfolder for a run beside the main one (its user, say).
[ -z "${E2E_SHOTS:-}" ] || SHOTS="$SHOTS/$E2E_SHOTS"
[ -f "$DRIVER" ] || { echo "e2e: $DRIVER not built" >&2; exit 1; }

DISK=${E2E_DISK:-$(dirname "$BUILD")/disk}
[ -f "$DISK/INSTALL.EXE" ] || echo "e2e: no distribution disk in $DISK (make dist); the installer tests will fail" >&2
[ -d "$DISK" ] || mkdir -p "$DISK"

# The tallest window the tests make, 25 tape lines above every panel at 96
# DPI (about 780 pixels), must fit the screen: on a smaller one the
# calculator shows fewer lines.
export WINE_DESKTOP_SIZE=${WINE_DESKTOP_SIZE:-1024x864}
. "$(dirname "$0")/winenv.sh"
. "$(dirname "$0")/cupsenv.sh"
WINENV_BEFORE_PREFIX=cupsenv_start
WINENV_ON_EXIT=cupsenv_cleanup
WINENV_FLOPPY="$DISK"
winenv_start
if [ "$E2E_DPI" != 96 ]; then
  # Wine reads the DPI when its server starts.
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$E2E_DPI" /f >/dev/null 2>&1
  wineserver -k >/dev/null 2>&1
  wineserver -w
fi
rm -rf "$SHOTS" && mkdir -p "$SHOTS"
export PELLIX_SCREENSHOTS="$(winepath -w "$SHOTS")"
export WINEPATH=""
# A stand-in xdg-open records what winebrowser hands the desktop's browser.
export PATH="$(cd "$(dirname "$0")/.." && pwd)/tests/gui/standin:$PATH"
export PELLIX_XDG_LOG="$WINENV_TMP/xdg-open.log"

RESULT="$WINENV_TMP/e2e.xml"
timeout "${E2E_TIMEOUT:-1800}" wine "$DRIVER" --gtest_output="xml:$(winepath -w "$RESULT")" "${@:2}"
STATUS=$?

for bmp in "$SHOTS"/*.bmp; do
  [ -e "$bmp" ] && convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
if [ -f "$RESULT" ]; then
  TESTS=$(grep -o '<testsuites [^>]*' "$RESULT" | grep -o ' tests="[0-9]*"' | grep -o '[0-9]*')
  FAILS=$(grep -o '<testsuites [^>]*' "$RESULT" | grep -o ' failures="[0-9]*"' | grep -o '[0-9]*')
  echo "e2e: $((TESTS - FAILS)) passed, $FAILS failed"
  [ "$FAILS" = 0 ] || STATUS=1
else
  echo "e2e: the driver wrote no results" >&2
  STATUS=1
fi
exit $STATUS
