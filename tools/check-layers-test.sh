#!/bin/bash
# Proves tools/check-layers.sh: the product's tree passes, and each include planted in a small
# tree under the same declared layers is taken or refused as its row says.
HERE=$(cd "$(dirname "$0")" && pwd)
CHECK=$HERE/check-layers.sh
failures=0
fail() { echo "check-layers-test: $*"; failures=$((failures + 1)); }

"$CHECK" "$HERE/.." >/dev/null || fail "the product's tree does not pass"

FIXTURE=$(mktemp -d)
trap 'rm -rf "$FIXTURE"' EXIT
# folder of the including file, the header it includes, whether the check takes it
while read -r folder header verdict; do
  rm -rf "${FIXTURE:?}"/*
  mkdir -p "$FIXTURE/$folder"
  printf '#pragma once\n#include "%s"\n' "$header" >"$FIXTURE/$folder/Planted.h"
  if "$CHECK" "$FIXTURE" "$HERE/layers" >"$FIXTURE.out"; then got=taken; else got=refused; fi
  [ "$got" = "$verdict" ] || fail "$folder including $header was $got: $(cat "$FIXTURE.out")"
  [ "$got" = refused ] && ! grep -q "$folder/Planted.h:2: $folder may not include $header" "$FIXTURE.out" &&
    fail "$folder including $header: the report does not name the line: $(cat "$FIXTURE.out")"
done <<'CASES'
entry   numbers/Number.h        taken
entry   entry/EditField.h       taken
app     tape/TapeView.h         taken
entry   tape/Tape.h             refused
tape    app/MainWindow.h        refused
numbers base/Settings.h         refused
framework resources/ids.h       refused
installer framework/Dialog.h    taken
installer numbers/Number.h      refused
CASES
rm -f "$FIXTURE.out"
[ $failures = 0 ] && echo "check-layers-test: passed"
exit $((failures > 0))
