#!/bin/sh
# Builds the resource viewer with both programs' resource scripts linked in,
# shows every dialog, panel and menu under Wine on a private Xvfb, and writes
# one cropped screenshot per item into OUTDIR (default /tmp/dlgview-shots).
# Not part of the CMake build.
#   tools/dlgview.sh [OUTDIR]
# Environment: DLGVIEW_DISPLAY (default :73), DLGVIEW_PREFIX (default
# /tmp/h5-prefix), DLGVIEW_BUILD (default /tmp/dlgview-build), DLGVIEW_ONLY
# (names of the items to show, by prefix; default all).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-/tmp/dlgview-shots}
BUILD=${DLGVIEW_BUILD:-/tmp/dlgview-build}
export DISPLAY=${DLGVIEW_DISPLAY:-:73}
export WINEPREFIX=${DLGVIEW_PREFIX:-/tmp/h5-prefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
export WINEARCH=win32
RES=$ROOT/resources
mkdir -p "$OUT" "$BUILD"

# The top-level scripts of the programs when they exist; otherwise the parts
# this viewer needs, with the programs' icons.
program_rc() { # NAME TOPLEVEL PARTS... ; ICONNAME ICONFILE come from the caller
  name=$1 top=$2; shift 2
  if [ -f "$RES/$top" ]; then
    echo "#include \"$RES/$top\"" >"$BUILD/view-$name.rc"
  else
    : >"$BUILD/view-$name.rc"
    for part in "$@"; do echo "#include \"$RES/$part\"" >>"$BUILD/view-$name.rc"; done
    echo "$ICONNAME ICON \"$RES/$ICONFILE\"" >>"$BUILD/view-$name.rc"
  fi
}
ICONNAME=APP_ICON ICONFILE=pellix.ico program_rc pellix pellix.rc menus.rc panels.rc dialogs.rc finance.rc
ICONNAME=PELLIX ICONFILE=install.ico program_rc install install.rc installer_dialogs.rc

i686-w64-mingw32-g++-posix -std=c++17 -O1 -Wall -c "$ROOT/tools/dlgview/dlgview.cpp" -o "$BUILD/dlgview.o"
for p in pellix install; do
  i686-w64-mingw32-windres -I"$ROOT" -I"$RES" "$BUILD/view-$p.rc" -O coff -o "$BUILD/$p.res.o"
  i686-w64-mingw32-g++-posix -static -mwindows "$BUILD/dlgview.o" "$BUILD/$p.res.o" -o "$BUILD/dlgview-$p.exe"
done

# Private display and prefix; both are stopped again on exit.
XVFB_PID=
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  return 0
}
trap cleanup EXIT
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$BUILD/xvfb.log" 2>&1 &
XVFB_PID=$!
sleep 1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >"$BUILD/wineboot.log" 2>&1
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w

# shot FILE PROGRAM ARGS...: run the viewer, photograph the item it shows.
# DLGVIEW_ONLY="a b" limits the run to the items whose name starts so.
wanted() {
  [ -z "$DLGVIEW_ONLY" ] && return 0
  for w in $DLGVIEW_ONLY; do case "$1" in "$w"*) return 0;; esac; done
  return 1
}
shot() {
  file=$1 prog=$2; shift 2
  wanted "$file" || return 0
  rm -f "$BUILD/dlgview.rect"
  (cd "$BUILD" && wine explorer /desktop=h5,1024x768 "dlgview-$prog.exe" "$@" >/dev/null 2>"$BUILD/last.err") &
  pid=$!
  for _ in $(seq 1 80); do [ -s "$BUILD/dlgview.rect" ] && break; sleep 0.1; done
  sleep 2
  if [ -s "$BUILD/dlgview.rect" ]; then
    set -- $(tr -d '\r' <"$BUILD/dlgview.rect")
    case "$file" in menu-*|popup-*) w=$(($3 + 420)) h=$(($4 + 260));; *) w=$3 h=$4;; esac
    import -display "$DISPLAY" -window root -crop "${w}x${h}+$1+$2" +repage "$OUT/$file.png"
    echo "$OUT/$file.png"
  else
    echo "$file: nothing shown: $(cat "$BUILD/last.err")" >&2
  fi
  # A viewer that does not end by itself is stopped with this prefix's server.
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && wineserver -k
  wait "$pid" || true
}

LONG_TIP="Each line of the tape remembers the key that made it, so you can change any number or operator and the tape recalculates every line after it up to the next break line. Right-click a line to reuse its number."
LONG_EXPL="We recommend reviewing the 'Getting Started' help section when you first run the program (Vantor's Pellix has an extensive help system)."
LONG_INSTR="Click the right mouse button on the tape to examine the menu options (note that they are not active during this demo."

shot panels pellix PANELS
shot about pellix ABOUT_DLG
shot tape-config pellix HIST_CONFIG_DLG "101=8"
shot tips pellix TIPS_DLG "150=$LONG_TIP"
shot loan pellix LOAN_DLG "101=100,000.00" "102=8.00%" "103=30" "104=733.76"
shot invest pellix INVEST_DLG "101=1,000" "102=8%" "103=1" "104=100" "106=2,327.9909"
shot fund pellix FUND_DLG "104=2,000" "102=8%" "103=30" "101=274,379.2845"
shot inflate pellix INFLATE_DLG "101=100" "102=5%" "103=10" "107=162.8894627"
shot menu-file pellix MENU f
shot menu-edit pellix MENU e
shot menu-special pellix MENU es
shot menu-components pellix MENU cc
shot menu-decimals pellix MENU cdn
shot menu-syntax pellix MENU cy
shot menu-help pellix MENU h
shot popup-tape pellix POPUP "vvv>"
shot main install MAIN_DLG
shot install install INSTALL_DLG
shot winver install WINVER_DLG
shot help install HELP_DLG
shot winver-help install WINVER_HELP_DLG
shot monitor install MONITOR
shot demo install DEMO_DLG
shot demo-long install DEMO_DLG "102=$LONG_EXPL" "103=$LONG_INSTR"
