# Sourced by the scripts that run the programs under Wine. Starts a private
# Xvfb on a free display and a fresh Wine prefix in a temporary folder, sets
# Wine up for a desktop without a window manager, and stops both on exit.
# Two runs at once get distinct displays and prefixes.

WINE_DESKTOP_SIZE=${WINE_DESKTOP_SIZE:-1024x768}
export WINEDEBUG=-all
# winemenubuilder would copy every Start-menu link the tests make into the
# user's own desktop menus (~/.local/share/applications).
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
export WINEARCH=win32

winenv_cleanup() {
  if [ -n "$WINEPREFIX" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  [ -n "$WINENV_TMP" ] && [ "${WINENV_KEEP:-0}" = 0 ] && rm -rf "$WINENV_TMP"
  return 0
}

# Starts Xvfb; Xvfb itself picks a display that no other server uses.
winenv_start_xvfb() {
  exec 5>"$WINENV_TMP/display"
  Xvfb -displayfd 5 -screen 0 ${WINE_DESKTOP_SIZE}x24 -nolisten tcp >"$WINENV_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$WINENV_TMP/display" ] && break
    sleep 0.1
  done
  exec 5>&-
  export DISPLAY=":$(cat "$WINENV_TMP/display")"
}

# This Wine does not look in the folder where fonts-wine puts its fonts;
# without them window captions lack the Marlett glyphs of their buttons.
winenv_add_fonts() {
  cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
}

# A fresh prefix whose every program runs in one virtual desktop: it draws
# window frames without a window manager and answers Program Manager DDE.
# The desktop is the explorer that the first program starts (the Desktop
# value below); its shell answers WM_DDE_INITIATE for "PROGMAN"/"PROGMAN"
# and turns CreateGroup and AddItem into a folder of .lnk files under the
# user's Start Menu\Programs (CSIDL_PROGRAMS). Nothing needs to start it
# by hand.
winenv_make_prefix() {
  export WINEPREFIX="$1"
  wineboot -i >"$WINENV_TMP/wineboot.log" 2>&1
  winenv_add_fonts
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Pellix /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Pellix /t REG_SZ /d "$WINE_DESKTOP_SIZE" /f >/dev/null 2>&1
  wineserver -w
}

# Makes drive A: of the prefix a floppy holding the folder $1 (the
# distribution disk). Wine reads drive types when its server starts, so the
# server of this prefix is stopped; the next program starts it afresh with
# GetDriveType("A:\") = DRIVE_REMOVABLE.
winenv_floppy() {
  ln -sfn "$(cd "$1" && pwd)" "$WINEPREFIX/dosdevices/a:"
  wine reg add 'HKLM\Software\Wine\Drives' /v a: /t REG_SZ /d floppy /f >/dev/null 2>&1
  wineserver -k >/dev/null 2>&1
  wineserver -w
}

winenv_start() {
  WINENV_TMP=$(mktemp -d "${TMPDIR:-/tmp}/pellix-wine.XXXXXX")
  trap '${WINENV_ON_EXIT:-true}; winenv_cleanup' EXIT
  trap 'exit 130' INT TERM
  if [ "${WINENV_USE_DISPLAY:-0}" = 0 ] || [ -z "$DISPLAY" ]; then
    winenv_start_xvfb
  fi
  # Services Wine must find when its first process starts (the printers).
  ${WINENV_BEFORE_PREFIX:-true}
  winenv_make_prefix "${WINENV_PREFIX:-$WINENV_TMP/prefix}"
  if [ -n "${WINENV_FLOPPY:-}" ]; then
    winenv_floppy "$WINENV_FLOPPY"
  fi
}
