#!/usr/bin/env bash
# The New Puzzle page as a player uses it: a custom puzzle generated, four digits entered,
# and the status saying that many solutions exist.
# Usage: pages_custom_test.sh QUORIX PRINT_SETTINGS DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") print_settings=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/pages_session.sh"

# ---- A custom puzzle: four digits leave many solutions ---------------------------------

open_new_puzzle
page_button 1.3 0.5 0.5 0.155    # "Harder", as a player coming from a hard puzzle left it
page_button 1.15 1.1 0.6 0.155   # "Custom puzzle"
page_button 0.28 1.35 1.5 0.161  # "Generate"
wait_until 30 settings_hold 5 2 || fail "Generate did not write the custom type"
shot 15_custom
for entry in "0 0 1" "0 4 2" "4 0 3" "8 8 4"; do
  enter $entry
  wait_until 30 saved_holds $entry || fail "the entry $entry was not committed"
done
shot 16_custom_four_digits
mapfile -t givens < <(saved_givens)
mapfile -t digits < <(saved_digits)
for entry in "0 0 1" "0 4 2" "4 0 3" "8 8 4"; do
  set -- $entry
  [ "${digits[$(($1 * 9 + $2))]}" = "$3" ] || fail "cell $1,$2 does not hold $3"
done
[ "$(printf '%s' "${givens[*]}" | tr -d ' 0')" = "" ] || fail "a custom puzzle with givens"
[ "$(printf '%s\n' "${digits[@]}" | grep -vc '^0$')" = 4 ] || fail "not exactly four digits on the board"
# The status label's second line, one glyph cell (8 x 0.0062 wide) per character from
# scene x -2.66, between y -1.8492 and -1.75: which cells hold ink spells the spaces of
# "Many solutions exist." (4 and 14) and its length, unlike the other counts' lines.
pattern=
for k in $(seq 0 23); do
  x0=$(scene_x "$(awk -v k="$k" 'BEGIN { print -2.66 + k * 0.0496 }')")
  x1=$(scene_x "$(awk -v k="$k" 'BEGIN { print -2.66 + (k + 1) * 0.0496 }')")
  y0=$(scene_y -1.75) y1=$(scene_y -1.8492)
  ink=$(convert "$(png 16_custom_four_digits)" -crop "$((x1 - x0 - 2))x$((y1 - y0 - 2))+$((x0 + 1))+$((y0 + 1))" \
        +repage -channel G -separate -format '%[fx:int(255*maxima)]' info:)
  if [ "$ink" -gt 160 ]; then pattern+=x; else pattern+=.; fi
done
[ "$pattern" = "xxxx.xxxxxxxxx.xxxxxx..." ] || fail "the status does not say many solutions: $pattern"
echo "custom puzzle test passed"
