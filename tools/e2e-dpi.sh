#!/bin/bash
# Runs the end-to-end group that measures both programs at the screen's DPI
# (Dpi*) again at 120, 144, 168 and 192 DPI (E2E_DPIS names others), each in
# its own prefix and Wine server on a 2560x1600 screen, as tools/e2e.sh runs
# the whole suite at 96 DPI. Screenshots land in $BUILD/screenshots/dpiN.
# Exits non-zero when a test fails at any DPI.
set -u
BUILD=${1:-build/win32}
STATUS=0
for dpi in ${E2E_DPIS:-120 144 168 192}; do
  echo "e2e at $dpi DPI"
  E2E_DPI=$dpi WINE_DESKTOP_SIZE=${WINE_DESKTOP_SIZE:-2560x1600} \
    "$(dirname "$0")/e2e.sh" "$BUILD" --gtest_filter='Dpi*' "${@:2}" || STATUS=1
done
exit $STATUS
