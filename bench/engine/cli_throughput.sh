#!/usr/bin/env bash
# Puzzles per second of `quorix-puzzle solve` and `quorix-puzzle generate` for every type
# and difficulty, beside Debian's qqwing on the same input and for its symmetries when it
# is installed (as a yardstick only). With a second build folder, that build's tool is
# timed beside the first on every line, and the two columns compare.
#   cli_throughput.sh BUILD_DIR [PUZZLES] [OTHER_BUILD_DIR]
# Rotational hard against qqwing's rotate90 is the pair to watch: it closes with their
# ratio.
set -euo pipefail
build=$1
count=${2:-2000}
other=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {  # CPU seconds (user and system) of the command, its input from our stdin
  local time
  time=$( { TIMEFORMAT='%U %S'; time "$@" >/dev/null; } 2>&1 )
  awk -v t="$time" 'BEGIN { split(t, p, " "); printf "%.3f", p[1] + p[2] }'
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
