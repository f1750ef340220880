# Sourced by the e2e script: a private cupsd with its own configuration and
# spool in the run's temporary folder and a PDF queue (cups-pdf) as the
# default printer, so printing is tested without the system's CUPS. It must
# be up before the first Wine process starts: Wine reads the printers then.
# The PDFs land in $CUPS_PDF_OUT. cups-pdf only reads its configuration from
# /etc/cups, so the run's queue gets an instance file of its own there,
# removed again on exit.

cupsenv_cleanup() {
  [ -n "${CUPSD_PID:-}" ] && kill "$CUPSD_PID" 2>/dev/null && wait "$CUPSD_PID" 2>/dev/null
  [ -n "${CUPS_PDF_CONF:-}" ] && $CUPS_SUDO rm -f "$CUPS_PDF_CONF"
  return 0
}

cupsenv_start() {
  CUPS_SUDO=
  [ "$(id -u)" -ne 0 ] && CUPS_SUDO=sudo
  local root="$WINENV_TMP/cups"
  local instance="pellix$$"
  mkdir -p "$root"/{spool,cache,state,log,ppd,tmp} "$root/pdf"
  chmod 1777 "$root/tmp" "$root/pdf"
  chmod 755 "$WINENV_TMP" "$root"
  export CUPS_PDF_OUT="$root/pdf"
  CUPS_PDF_CONF="/etc/cups/cups-pdf-$instance.conf"
  printf 'Out %s\nAnonDirName %s\nLabel 0\nTitlePref 1\nUserUMask 0000\n' \
    "$CUPS_PDF_OUT" "$CUPS_PDF_OUT" | $CUPS_SUDO tee "$CUPS_PDF_CONF" >/dev/null
  cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/tmp
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF
  CUPS_SOCKET="$root/cups.sock"
  cat >"$root/cupsd.conf" <<CONF
Listen $CUPS_SOCKET
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
  cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
  CUPSD_PID=$!
  export CUPS_SERVER="$CUPS_SOCKET"
  for _ in $(seq 1 100); do
    [ -S "$CUPS_SOCKET" ] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  lpadmin -p PellixPDF -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  lpadmin -d PellixPDF
}
