#!/bin/bash
# Fails when a product source includes a header of a folder that its layer may not use
# (tools/layers declares them). Usage: check-layers.sh [ROOT [LAYERS]]
ROOT=${1:-$(dirname "$0")/..}
LAYERS=${2:-$ROOT/tools/layers}
declare -A allowed
below=""
while read -r line; do
  line=${line%%#*}; [ -n "${line// }" ] || continue
  if [[ $line == *:* ]]; then allowed[${line%%:*}]=${line#*:}; continue; fi
  for folder in $line; do allowed[$folder]=$below; done
  below="$below $line"
done <"$LAYERS"
status=0
for folder in "${!allowed[@]}"; do
  [ -d "$ROOT/$folder" ] || continue
  while IFS=: read -r file number target; do
    used=${target%%/*}
    [[ $used == "$folder" || " ${allowed[$folder]} " == *" $used "* ]] && continue
    echo "${file#"$ROOT"/}:$number: $folder may not include $target"
    status=1
  done < <(grep -rnoE --include='*.h' --include='*.cpp' --include='*.rc' \
             '^#include "[a-z]+/[^"]+"' "$ROOT/$folder" | sed -E 's/#include "([^"]+)"/\1/')
done
exit $status
