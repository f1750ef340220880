#!/bin/bash
# Makes the help's pictures from the end-to-end tests' screenshots. The
# HelpBrowser and InstallerHelp tests leave, beside their screenshots, a file
# NAME.crop for each picture: the screenshot's name and the part of it that a
# window covers (WIDTHxHEIGHT+LEFT+TOP). That part becomes help/NAME.png.
#   E2E_DISK=build/disk tools/e2e.sh build/win32 --gtest_filter='HelpBrowser.*:InstallerHelp.*'
#   tools/help-pictures.sh [SCREENSHOTS]     (default build/win32/screenshots)
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SHOTS=${1:-$ROOT/build/win32/screenshots}
made=0
for crop in "$SHOTS"/*.crop; do
  [ -e "$crop" ] || continue
  read -r shot geometry <"$crop"
  name=$(basename "$crop" .crop)
  # -strip leaves out the time stamps, so that the same screen makes the same file.
  convert "$SHOTS/$shot.png" -crop "$geometry" +repage -strip "$ROOT/help/$name.png"
  echo "help-pictures: help/$name.png from $shot ($geometry)"
  made=$((made + 1))
done
if [ "$made" = 0 ]; then
  echo "help-pictures: no picture is marked in $SHOTS; run the HelpBrowser and InstallerHelp tests first" >&2
  exit 1
fi
