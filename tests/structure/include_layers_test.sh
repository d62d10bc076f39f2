#!/usr/bin/env bash
# Every quoted include in src/ names its folder, and a library reaches only into the
# layers it may use. The layer table is the one the build declares (cmake/QuorixLayers.cmake
# writes it at configure time): one line per folder of src/, the folder and then the
# folders it may include from besides its own.
# Usage: include_layers_test.sh <source dir> <layer table>
set -euo pipefail
table=$2
cd "$1/src"

declare -A uses=()
while read -r layer used; do
  [ -n "$layer" ] && uses[$layer]=$used
done < "$table"
if [ ${#uses[@]} -eq 0 ]; then
  echo "$table: no layers"; exit 1
fi
# Headers made by the build, found by name.
generated="quorix_version.h"

# The layer a path under src/ belongs to: its first folder, when the table has it.
layer_of() {
  local folder=${1%%/*}
  if [[ $1 == */* && -v uses[$folder] ]]; then printf '%s' "$folder"; fi
}

faults=0
while IFS= read -r file; do
  from=$(layer_of "$file")
  if [ -z "$from" ]; then
    echo "$file: in no layer of the table"; faults=$((faults + 1)); continue
  fi
  while IFS= read -r header; do
    [[ " $generated " == *" $header "* ]] && continue
    if [[ $header != */* ]]; then
      echo "$file: \"$header\" does not name its folder"; faults=$((faults + 1)); continue
    fi
    to=$(layer_of "$header")
    if [ -z "$to" ] || [ ! -f "$header" ]; then
      echo "$file: \"$header\" is no header of src/"; faults=$((faults + 1)); continue
    fi
    if [ "$to" != "$from" ] && [[ " ${uses[$from]} " != *" $to "* ]]; then
      echo "$file: \"$header\" is in $to, which $from may not include"; faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort)

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) break the layers"
  exit 1
fi
echo "every include names its folder and stays within the layers its own may use"
