#!/usr/bin/env bash
# Puzzles per second of `quorix-puzzle solve` and `quorix-puzzle generate`, and of Debian's
# qqwing on the same input when it is installed (as a yardstick only).
#   cli_throughput.sh BUILD_DIR [PUZZLES]
set -euo pipefail
build=$1
count=${2:-2000}
tool="$build/bin/quorix-puzzle"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {  # wall-clock seconds that the command takes (its input from our stdin)
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%d", n / t }'; }

"$tool" generate --count "$count" --seed 1 >"$work/puzzles.txt"
t=$(seconds "$tool" solve <"$work/puzzles.txt")
echo "quorix-puzzle solve: $count puzzles in ${t}s, $(rate "$count" "$t")/s"
if command -v qqwing >/dev/null; then
  t=$(seconds qqwing --solve --count-solutions <"$work/puzzles.txt")
  echo "qqwing --solve --count-solutions: $count puzzles in ${t}s, $(rate "$count" "$t")/s"
fi

generated=$((count / 4))
for type in asymmetric central; do
  for difficulty in easy normal hard; do
    t=$(seconds "$tool" generate --type "$type" --difficulty "$difficulty" --count "$generated" --seed 1)
    echo "quorix-puzzle generate --type $type --difficulty $difficulty: $generated puzzles in ${t}s, $(rate "$generated" "$t")/s"
  done
done
if command -v qqwing >/dev/null; then
  for symmetry in none rotate180; do
    t=$(seconds qqwing --generate "$generated" --symmetry "$symmetry" --one-line)
    echo "qqwing --generate --symmetry $symmetry: $generated puzzles in ${t}s, $(rate "$generated" "$t")/s"
  done
fi
