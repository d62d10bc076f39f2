#!/usr/bin/env bash
# The keys on other keyboards than the English one, in the real window on a private Xvfb,
# the mouse resting off the board. On a French layout, whose main row types digits only
# with Shift: Ctrl with the key of a digit pencils it, Shift with it enters the digit, and
# the keypad without Num Lock selects with its arrows and empties with its Delete. Then,
# the layout switched to German while the game runs, Shift with a digit pencils again.
# The autosave is checked after each step.
# Usage: keyboard_layout_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"

autosave=$game/autosave.qrx
autosave_generated_puzzle "$tool" easy 5 "$autosave"
first=${empty[0]} second=${empty[1]}
digit_of() { echo "${solution:$1:1}"; }
autosave_digit_is() { [ "$(saved_digit "$autosave" "$1")" -eq "$2" ]; }
expect_cell() {
  wait_until autosave_digit_is "$1" "$2" || fail "$3: cell $1 holds $(saved_digit "$autosave" "$1") in the autosave, not $2"
}
# What the French main row's keys 0 to 9 type alone, as xdotool names it.
french_key() { local row=(agrave ampersand eacute quotedbl apostrophe parenleft minus egrave underscore ccedilla); echo "${row[$1]}"; }
# The keypad's arrows, named as they are without Num Lock (Xvfb starts with it off).
selected=-1
select_on_keypad() {
  local moves
  moves=$(keys_to_cell "$selected" "$1" | sed 's/^/KP_/')
  [ -z "$moves" ] || keys $moves
  selected=$1
}

setxkbmap fr
start_game
xdotool mousemove --window "$window" 1012 4
xdotool windowfocus --sync "$window"
wait_frames 3

# 1. French: Ctrl and the key of a digit pencil it; the mark reaches the autosave with the
# next commit, which Shift and the key of another digit make.
mark=$(digit_of "$second")
select_on_keypad "$second"
keys "ctrl+$(french_key "$mark")"
wrong=$(( $(digit_of "$first") % 9 + 1 ))
select_on_keypad "$first"
keys "shift+$(french_key "$wrong")"
expect_cell "$first" "$wrong" "Shift and the key of $wrong on a French keyboard"
[ "$(saved_mark "$autosave" "$second" "$mark")" -eq 1 ] || fail "Ctrl and the key of $mark pencilled nothing on a French keyboard"
[ "$(saved_mark "$autosave" "$first" "$wrong")" -eq 0 ] || fail "Shift and the key of $wrong pencilled it on a French keyboard"
screenshot keyboard_layout_french

# 2. The keypad's Delete, its '.' without Num Lock, empties the cell.
keys KP_Delete
expect_cell "$first" 0 "the keypad's Delete"

# 3. German, from the next key on: Shift with a digit pencils, as Ctrl does; the mark
# pencilled before goes out, as the next commit shows.
setxkbmap de
select_on_keypad "$second"
keys "shift+$mark"
right=$(digit_of "$first")
select_on_keypad "$first"
keys "$right"
expect_cell "$first" "$right" "the digit $right on a German keyboard"
[ "$(saved_mark "$autosave" "$second" "$mark")" -eq 0 ] || fail "Shift and $mark did not pencil it out on a German keyboard"

keys ctrl+q
wait_game_exit
[ "$game_status" -eq 0 ] || fail "Ctrl+Q ended the game with status $game_status"
echo "keyboard layout test passed"
