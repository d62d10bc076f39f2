#!/usr/bin/env bash
# qqwing's level of each puzzle against our rating, over the same generated puzzles (the
# mixed set of mixed_puzzles.sh): a table of counts, qqwing's levels down, ours across.
#   rating_confusion.sh BUILD_DIR [PUZZLES]     (10000 puzzles by default)
set -euo pipefail
tool=$1/bin/quorix-puzzle
count=${2:-10000}
command -v qqwing >/dev/null || { echo "qqwing is not installed" >&2; exit 1; }
source "$(dirname "$0")/mixed_puzzles.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mixed_puzzles "$tool" "$count" >"$work/puzzles.txt"
"$tool" rate <"$work/puzzles.txt" | cut -d ' ' -f 1 >"$work/ours.txt"
# CSV: givens, singles, hidden singles, naked pairs, hidden pairs, pointing, box/line,
# guesses, backtracks, difficulty; the first line is the header.
qqwing --solve --stats --nosolution --csv <"$work/puzzles.txt" | tail -n +2 | cut -d , -f 10 >"$work/qqwing.txt"
paste -d ' ' "$work/qqwing.txt" "$work/ours.txt" | awk -v total="$count" '
  { n[$1 " " $2]++ }
  END {
    split("Simple Easy Intermediate Expert", levels, " ")
    split("easy moderate hard fiendish", ours, " ")
    printf "%d puzzles\n%-14s", total, "qqwing \\ ours"
    for (j = 1; j <= 4; ++j) printf " %9s", ours[j]
    printf " %9s\n", "all"
    for (i = 1; i <= 4; ++i) {
      printf "%-14s", levels[i]
      row = 0
      for (j = 1; j <= 4; ++j) { c = n[levels[i] " " ours[j]] + 0; row += c; col[j] += c; printf " %9d", c }
      printf " %9d\n", row
    }
    printf "%-14s", "all"
    for (j = 1; j <= 4; ++j) printf " %9d", col[j]
    printf " %9d\n", total
  }'
