#!/usr/bin/env bash
# A resumed game played to its end with the keyboard alone, in the real window on a
# private Xvfb, the mouse resting off the board: the arrows select the cells, a mark goes
# in with Ctrl and a digit, a wrong digit is entered and deleted, undo and redo walk
# through those steps, Ctrl+S saves the game through its dialog, and the solution digits
# go in one by one to the end-of-game page, which Escape closes; a press on the menu
# then opens no pad; Ctrl+Q closes an open page, and again ends the game. The autosave is
# checked after each step.
# Usage: keyboard_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR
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
autosave_solved() { [ "$(saved_solved "$autosave")" -eq 1 ]; }
# expect_cell CELL DIGIT WHAT: waits for the commit that shows DIGIT in CELL's autosave.
expect_cell() {
  wait_until autosave_digit_is "$1" "$2" || fail "$3: cell $1 holds $(saved_digit "$autosave" "$1") in the autosave, not $2"
}
selected=-1
select_cell() {
  local moves
  moves=$(keys_to_cell "$selected" "$1")
  [ -z "$moves" ] || keys $moves
  selected=$1
}

start_game
# The mouse rests above the board, where it hovers nothing; the keys go to the window.
xdotool mousemove --window "$window" 1012 4
xdotool windowfocus --sync "$window"
wait_still
screenshot keyboard_start

# 1. A mark: Ctrl with a digit; it reaches the autosave within a few seconds, though
# nothing is committed.
mark=$(digit_of "$second")
select_cell "$second"
keys "ctrl+$mark"
wait_still
screenshot keyboard_mark
mark_saved() { [ "$(saved_mark "$autosave" "$second" "$mark")" -eq 1 ]; }
wait_until mark_saved || fail "the mark did not reach the autosave"

# 2. A wrong digit, then Delete.
wrong=$(( $(digit_of "$first") % 9 + 1 ))
select_cell "$first"
keys "$wrong"
expect_cell "$first" "$wrong" "the wrong digit"
[ "$(saved_mark "$autosave" "$second" "$mark")" -eq 1 ] || fail "the mark is not in the autosave after the commit"
with_wrong=$(saved_without_clock "$autosave")
keys Delete
expect_cell "$first" 0 "Delete"
deleted=$(saved_without_clock "$autosave")
screenshot keyboard_deleted

# 3. Undo and redo: each step gives back the autosave it had, but for the clock.
step=0
for case in "ctrl+z $wrong $with_wrong" "ctrl+z 0 $deleted" "ctrl+shift+z $wrong $with_wrong" "ctrl+y 0 $deleted"; do
  set -- $case
  step=$((step + 1))
  keys "$1"
  expect_cell "$first" "$2" "$1 (step $step)"
  [ "$(saved_without_clock "$autosave")" = "$3" ] || fail "$1 (step $step) left another autosave than the board's before"
done

# 4. Ctrl+S clicks "Save Puzzle": its dialog takes the keys while it is open, the keys
# go up inside it, and once it is answered a digit is a digit again, not a mark.
xdotool keydown ctrl+s
wait_other_window "save dialog"
xdotool windowfocus --sync "$other_window" 2>/dev/null || true
xdotool keyup ctrl+s
answer_file_dialog "save dialog" "$work/by keys"
[ "$(saved_without_clock "$work/by keys.qrx")" = "$deleted" ] || fail "Ctrl+S saved another board"
xdotool windowfocus --sync "$window"  # as a window manager gives the game its focus back

# 5. The solution, cell by cell, to the end-of-game page.
for cell in "${empty[@]}"; do
  select_cell "$cell"
  keys "$(digit_of "$cell")"
  expect_cell "$cell" "$(digit_of "$cell")" "the solution"
done
wait_until autosave_solved || fail "the autosave is not solved: $(saved_board "$autosave")"
[ "$(saved_board "$autosave")" = "$solution" ] || fail "the board is not the solution: $(saved_board "$autosave")"
# The page fades in.
page_shown() { screenshot keyboard_solved && end_of_game_page_shown "$output/keyboard_start.png" "$output/keyboard_solved.png"; }
wait_until page_shown >/dev/null || expect_end_of_game_page "$output/keyboard_start.png" "$output/keyboard_solved.png"

# 6. With the pointer moved onto the main menu's title while the page was open, Escape
# closes the page; a press there then opens no pad over the solved board.
move_to $(scene_x -2.1) $(scene_y 1.0)
keys Escape
wait_still
still_shot "$work/menu_before_press.png"
press 1
still_shot "$work/menu_pressed.png"
release 1
changed=$(compare -metric AE -fuzz 1% "$work/menu_before_press.png" "$work/menu_pressed.png" null: 2>&1 || true)
[ "$changed" -lt 100 ] || fail "a press on the menu's title changed $changed pixels: a pad over the solved board"

# 7. Ctrl+Q clicks "Quit": on an open page (New Puzzle) only closing it, then ending the
# game with status 0, having written the settings file.
keys ctrl+n
wait_frames 3
keys ctrl+q
wait_frames 10
kill -0 "$game_pid" 2>/dev/null || fail "Ctrl+Q on the open page ended the game"
rm -f "$game/settings.dat"
keys ctrl+q
wait_game_exit
[ "$game_status" -eq 0 ] || fail "Ctrl+Q ended the game with status $game_status"
[ -f "$game/settings.dat" ] || fail "Ctrl+Q did not write the settings file"
echo "keyboard test passed"
