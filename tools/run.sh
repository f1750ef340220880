#!/bin/bash
# Starts the calculator under Wine. With $DISPLAY set it opens in the user's
# display; without one it runs in a private Xvfb, takes a screenshot of the
# running window and prints the screenshot's path.
set -u
BUILD=${1:-build/win32}
EXE="$(cd "$BUILD" && pwd)/pellix.exe"
STATE="${XDG_DATA_HOME:-$HOME/.local/share}/pellix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=d;mshtml=d" WINEARCH=win32

prepare_prefix() {
  export WINEPREFIX="$1"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    wineserver -w
  fi
}

if [ -n "${DISPLAY:-}" ]; then
  prepare_prefix "$STATE/wine"
  exec wine "$EXE"
fi

. "$(dirname "$0")/winenv.sh"
WINENV_PREFIX="$STATE/wine-headless"
mkdir -p "$STATE"
winenv_start
wine "$EXE" &
for _ in $(seq 1 100); do
  xwininfo -root -tree 2>/dev/null | grep -q "Vantor's Pellix" && break
  sleep 0.2
done
sleep 2
SHOT="$STATE/pellix-screenshot.png"
import -window root "$SHOT"
echo "Pellix is running headless; screenshot of its window: $SHOT"
sleep "${RUN_SECONDS:-0}"
