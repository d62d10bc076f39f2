#!/usr/bin/env bash
# Puzzles per second of `quorix-puzzle solve` and `quorix-puzzle generate` for every type
# and difficulty, beside Debian's qqwing on the same input and for its symmetries when it
# is installed (as a yardstick only). With a second build folder, that build's tool is
# timed beside the first on every line, and the two columns compare.
#   cli_throughput.sh BUILD_DIR [PUZZLES] [OTHER_BUILD_DIR]
# Rotational hard against qqwing's rotate90 is the pair to watch: it closes with their
# ratio. Then `quorix-puzzle rate` beside `qqwing --solve --stats` on the same
# RATED_PUZZLES (10000 by default) generated puzzles, the same share of every type and
# difficulty (mixed_puzzles.sh), best of three runs each, with their ratio and the time
# per puzzle of each of our ratings.
set -euo pipefail
build=$1
count=${2:-2000}
other=${3:-}
rated=${RATED_PUZZLES:-10000}
source "$(dirname "$0")/mixed_puzzles.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {  # CPU seconds (user and system) of the command, its input from our stdin
  local time
  time=$( { TIMEFORMAT='%U %S'; time "$@" >/dev/null; } 2>&1 )
  awk -v t="$time" 'BEGIN { split(t, p, " "); printf "%.3f", p[1] + p[2] }'
}

# The least CPU seconds of three runs, for times short enough that one run is noisy.
best_seconds() {
  local best="" t input=$1
  shift
  for _ in 1 2 3; do
    t=$(seconds "$@" <"$input")
    best=$(awk -v a="$t" -v b="${best:-$t}" 'BEGIN { printf "%.3f", (a < b ? a : b) }')
  done
  echo "$best"
}

rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%d", (t > 0 ? n / t : 0) }'; }

tools=("$build/bin/quorix-puzzle")
[ -n "$other" ] && tools+=("$other/bin/quorix-puzzle")

# One line: the label, then for each build its time and rate on the same work.
report() {
  local label=$1 n=$2 line
  shift 2
  line=$(printf '%-62s' "$label")
  for tool in "${tools[@]}"; do
    local t
    t=$(seconds "$tool" "$@" <"$work/input.txt")
    line+=$(printf '  %8ss %8s/s' "$t" "$(rate "$n" "$t")")
  done
  echo "$line"
}

header=$(printf '%-62s' "$count puzzles solved, $((count / 4)) generated")
header+=$(printf '  %20s' "$build")
[ -n "$other" ] && header+=$(printf '  %20s' "$other")
echo "$header"

"${tools[0]}" generate --count "$count" --seed 1 >"$work/puzzles.txt"
cp "$work/puzzles.txt" "$work/input.txt"
report "quorix-puzzle solve" "$count" solve
if command -v qqwing >/dev/null; then
  t=$(seconds qqwing --solve --count-solutions <"$work/puzzles.txt")
  printf '%-62s  %8ss %8s/s\n' "qqwing --solve --count-solutions" "$t" "$(rate "$count" "$t")"
fi

: >"$work/input.txt"
generated=$((count / 4))
for type in asymmetric rotational central vertical horizontal; do
  for difficulty in easy normal hard; do
    report "quorix-puzzle generate --type $type --difficulty $difficulty" "$generated" \
      generate --type "$type" --difficulty "$difficulty" --count "$generated" --seed 1
  done
done
if command -v qqwing >/dev/null; then
  for symmetry in none rotate90 rotate180 mirror; do
    t=$(seconds qqwing --generate "$generated" --symmetry "$symmetry" --one-line)
    printf '%-62s  %8ss %8s/s\n' "qqwing --generate --symmetry $symmetry" "$t" "$(rate "$generated" "$t")"
    [ "$symmetry" = rotate90 ] && qqwing_rotate90=$t
  done
  # The yardstick: rotational hard against rotate90, same count, just measured.
  for tool in "${tools[@]}"; do
    t=$(seconds "$tool" generate --type rotational --difficulty hard --count "$generated" --seed 2)
    awk -v a="$t" -v b="$qqwing_rotate90" -v tool="$tool" \
      'BEGIN { printf "%s rotational hard (seed 2) / qqwing rotate90: %.3fs / %.3fs = %.2f\n", tool, a, b, a / b }'
  done
fi

# Rating: the same puzzles through our rate and qqwing's logic.
mixed_puzzles "${tools[0]}" "$rated" >"$work/rated.txt"
echo
echo "$rated puzzles rated (every type and difficulty alike), best of 3"
for tool in "${tools[@]}"; do
  t=$(best_seconds "$work/rated.txt" "$tool" rate)
  printf '%-62s  %8ss %8s/s\n' "$tool rate" "$t" "$(rate "$rated" "$t")"
  [ "$tool" = "${tools[0]}" ] && ours=$t
done
if command -v qqwing >/dev/null; then
  qqwing_time=$(best_seconds "$work/rated.txt" qqwing --solve --stats)
  printf '%-62s  %8ss %8s/s\n' "qqwing --solve --stats" "$qqwing_time" "$(rate "$rated" "$qqwing_time")"
  awk -v a="$ours" -v b="$qqwing_time" \
    'BEGIN { printf "rate / qqwing --solve --stats: %.3fs / %.3fs = %.2f (goal 0.50 or less)\n", a, b, a / b }'
fi
# Each rating's puzzles on their own: the time per puzzle it takes to rate them, less
# each program's start on no input, which weighs in the small groups.
: >"$work/empty.txt"
start=$(best_seconds "$work/empty.txt" "${tools[0]}" rate)
command -v qqwing >/dev/null && qqwing_start=$(best_seconds "$work/empty.txt" qqwing --solve --stats)
per_puzzle() { awk -v t="$1" -v s="$2" -v n="$3" 'BEGIN { printf "%8.2f us/puzzle", 1e6 * (t - s) / n }'; }
paste -d ' ' <("${tools[0]}" rate <"$work/rated.txt" | cut -d ' ' -f 1) "$work/rated.txt" >"$work/by_rating.txt"
for rating in easy moderate hard extreme fiendish; do
  awk -v r="$rating" '$1 == r { print $2 }' "$work/by_rating.txt" >"$work/$rating.txt"
  n=$(wc -l <"$work/$rating.txt")
  [ "$n" -gt 0 ] || continue
  line=$(printf '%-10s %6d puzzles' "$rating" "$n")
  t=$(best_seconds "$work/$rating.txt" "${tools[0]}" rate)
  line+="   rate $(per_puzzle "$t" "$start" "$n")"
  if command -v qqwing >/dev/null; then
    t=$(best_seconds "$work/$rating.txt" qqwing --solve --stats)
    line+="   qqwing $(per_puzzle "$t" "$qqwing_start" "$n")"
  fi
  echo "$line"
done
