#!/usr/bin/env bash
# The New Puzzle page as a player uses it: a rotational hard puzzle generated, reaching
# the settings and the autosave, and played into.
# Usage: pages_generate_test.sh QUORIX PRINT_SETTINGS DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") print_settings=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/pages_session.sh"

shot 11_generate_board

# ---- A rotational hard puzzle ----------------------------------------------------------

givens_before=$(saved_givens | md5sum)
open_new_puzzle
page_button 1.3 0.5 0.5 0.155    # "Harder"
page_button 1.15 0.8 0.6 0.155   # "Rotational"
shot 12_rotational_hard_chosen
page_button 0.28 1.35 1.5 0.161  # "Generate"
# Generation runs inside the click and writes the settings when it is done: slower under
# the sanitizers, so wait for it.
wait_until 30 settings_hold 1 2 ||
  fail "Generate did not write the chosen type and difficulty: $("$print_settings" "$settings")"
shot 13_rotational_hard  # once the new pieces have flown in
# The new puzzle's givens change the board's brightness, so the page's closing is measured
# against the page itself: the shot with the page open is the darker one by far.
expect_page 13_rotational_hard 12_rotational_hard_chosen -0.6 1.0 2.0 1.8 open
# The new puzzle reaches the autosave within a few seconds, with no entry.
new_givens_saved() { [ "$(saved_givens | md5sum)" != "$givens_before" ]; }
wait_until 10 new_givens_saved || fail "Generate's puzzle did not reach the autosave"
# An entry reaches the autosave: in the first of these cells that holds no given (a given
# opens no popup, and may hold the 1 already).
mapfile -t givens < <(saved_givens)
for cell in 0 1 9 2 10 18 3 11 19 27; do
  [ "${givens[$cell]}" = 0 ] && break
done
enter $((cell / 9)) $((cell % 9)) 1
wait_until 10 saved_holds $((cell / 9)) $((cell % 9)) 1 || fail "the entry in cell $cell was not committed"
shot 14_rotational_entry
mapfile -t givens < <(saved_givens)
mapfile -t digits < <(saved_digits)
count=0
for row in $(seq 0 8); do
  for col in $(seq 0 8); do
    g=${givens[$((row * 9 + col))]}
    count=$((count + g))
    # A quarter turn about the centre takes (row, col) to (col, 8 - row).
    [ "$g" = "${givens[$((col * 9 + 8 - row))]}" ] || fail "givens not rotational at $row,$col"
  done
done
[ "$count" -ge 18 ] && [ "$count" -le 26 ] || fail "a hard rotational puzzle with $count givens"
[ "${givens[$cell]}" = 0 ] || fail "the entry went into given $cell"
echo "generate test passed"
