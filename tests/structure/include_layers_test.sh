#!/usr/bin/env bash
# Every quoted include in src/ names its folder, and a library reaches only into the
# libraries below it: the table says which folders each may include from besides its own.
# Usage: include_layers_test.sh <source dir>
set -euo pipefail
cd "$1/src"

declare -A below=(
  [platform]=""
  [engine]=""
  [io]="engine platform"
  [game]="engine io platform"
  [assets]="platform"
  [widgets]="assets platform"
  [scene]="game widgets assets engine io platform"
  [input]="scene game widgets assets engine io platform"
  [app]="input scene game widgets assets engine io platform"
  [cli]="engine"
)
# Headers made by the build, found by name.
generated="quorix_version.h"

# The library a path under src/ belongs to: the longest folder of the table it lies in.
library_of() {
  local path=$1 best="" lib
  for lib in "${!below[@]}"; do
    if [[ $path == "$lib"/* && ${#lib} -gt ${#best} ]]; then best=$lib; fi
  done
  printf '%s' "$best"
}

faults=0
while IFS= read -r file; do
  from=$(library_of "$file")
  if [ -z "$from" ]; then
    echo "$file: in no library of the table"; faults=$((faults + 1)); continue
  fi
  while IFS= read -r header; do
    [[ " $generated " == *" $header "* ]] && continue
    if [[ $header != */* ]]; then
      echo "$file: \"$header\" does not name its folder"; faults=$((faults + 1)); continue
    fi
    to=$(library_of "$header")
    if [ -z "$to" ] || [ ! -f "$header" ]; then
      echo "$file: \"$header\" is no header of src/"; faults=$((faults + 1)); continue
    fi
    if [ "$to" != "$from" ] && [[ " ${below[$from]} " != *" $to "* ]]; then
      echo "$file: \"$header\" is in $to, which $from may not include"; faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort)

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) break the layers"
  exit 1
fi
echo "every include names its folder and stays at or below its own layer"
