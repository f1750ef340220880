#!/bin/bash
# Makes the distribution disk folder from the programs of a Win32 build:
#   tools/dist.sh [WIN32_BUILD] [DISK]     (defaults build/win32, build/disk)
# The disk holds INSTALL.EXE, the packing list dist/PACKING.LST, the
# calculator compressed in SZDD format as pellix._32 (LZEXPAND expands it
# while installing), its help file pellix.chm and tips pellix.tip, and every
# other file the list names. The script fails
# when a file on the disk is not listed or a listed file is missing.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WIN=${1:-build/win32}
DISK=${2:-$(dirname "$WIN")/disk}

for file in install.exe pellix.exe pellix.chm pellix.tip; do
  [ -f "$WIN/$file" ] || { echo "dist: $WIN/$file is missing; run make build first" >&2; exit 1; }
done

rm -rf "$DISK"
mkdir -p "$DISK"
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/pellix-dist.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT

cp "$WIN/install.exe" "$DISK/INSTALL.EXE"
cp "$ROOT/dist/PACKING.LST" "$DISK/PACKING.LST"
cp "$WIN/pellix.tip" "$DISK/pellix.tip"
cp "$WIN/pellix.chm" "$DISK/pellix.chm"
# The help's pages and project beside the help file, for the browser; the
# disk's packing list names each of them as a support file.
for page in "$ROOT"/help/*.htm "$ROOT"/help/*.css "$ROOT"/help/*.png "$ROOT"/help/pellix.hhp; do
  [ -e "$page" ] || continue
  cp "$WIN/$(basename "$page")" "$DISK/" || { echo "dist: $WIN/$(basename "$page") is missing; run make build first" >&2; exit 1; }
  printf '0 %s\r\n' "$(basename "$page")" >>"$DISK/PACKING.LST"
done
# mscompress writes NAME_ beside its input.
cp "$WIN/pellix.exe" "$SCRATCH/pellix.exe"
mscompress "$SCRATCH/pellix.exe"
mv "$SCRATCH/pellix.exe_" "$DISK/pellix._32"
[ "$(head -c 4 "$DISK/pellix._32")" = "SZDD" ] || { echo "dist: pellix._32 is not an SZDD file" >&2; exit 1; }

# The list and the disk agree, name for name.
listed=$(tr -d '\r' <"$DISK/PACKING.LST" | awk 'NF { print $2 }' | sort)
present=$(cd "$DISK" && ls | sort)
if [ "$listed" != "$present" ]; then
  echo "dist: PACKING.LST and the disk differ:" >&2
  diff <(echo "$listed") <(echo "$present") >&2 || true
  exit 1
fi
echo "dist: the distribution disk is $DISK:"
(cd "$DISK" && ls -l)
