#!/usr/bin/env bash
# "Save Puzzle" and "Load Puzzle" through the system's file dialogs, typed into as a
# player types (the path, then Return), and a damaged file refused with the error box.
# Usage: file_dialog_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"

autosave_generated_puzzle "$tool" easy 11 "$game/autosave.qrx"

start_game

# digit_saved CELL: the autosave holds the solution digit in that cell.
digit_saved() { [ "$(saved_digit "$game/autosave.qrx" "$1")" -eq "${solution:$1:1}" ]; }
# Enters the solution digit of cell `cell` through the number popup and waits for its commit.
enter_solution_digit() {
  move_to $(cell_px "$1")
  press 1
  move_to $(popup_button "$1" "${solution:$1:1}")
  release 1
  wait_until digit_saved "$1" || fail "the entry in cell $1 was not committed"
}
# The board of the autosave with cell `cell` set to its solution digit: what a commit of
# that cell onto board `board` leaves.
with_digit() { echo "${1:0:$2}${solution:$2:1}${1:$(($2 + 1))}"; }

# Clicks main-menu button `name` and answers its file dialog with `path` and Return, again
# until the dialog closes (the file chooser's name completion can take the first Return).
answer_dialog() {
  click_at $(menu_button "$1")
  wait_other_window "$3"
  sleep 1
  screenshot "dialog_$3"
  answer_file_dialog "$3" "$2"
  wait_frames "$frames_after_input"
}

enter_solution_digit "${empty[0]}"
board=$(saved_board "$game/autosave.qrx")

# Save: the typed name without an extension gets ".qrx".
answer_dialog save "$work/my game" save
# The game writes the file once the dialog has gone.
wait_until test -f "$work/my game.qrx" || fail "the save dialog wrote no '$work/my game.qrx': $(ls "$work")"
[ "$(stat -c %s "$work/my game.qrx")" -eq 1463 ] || fail "the saved puzzle is not 1463 bytes"
[ "$(saved_board "$work/my game.qrx")" = "$board" ] || fail "the saved board is not the game's"

# Change the board, then load the saved game back: the next commit shows the saved board.
enter_solution_digit "${empty[1]}"
[ "$(saved_board "$game/autosave.qrx")" != "$board" ] || fail "the second entry changed nothing"
answer_dialog load "$work/my game.qrx" load
screenshot dialog_loaded
enter_solution_digit "${empty[2]}"
[ "$(saved_board "$game/autosave.qrx")" = "$(with_digit "$board" "${empty[2]}")" ] ||
  fail "the loaded board is not the saved one"
board=$(saved_board "$game/autosave.qrx")

# A damaged file: the error box, and the game goes on unchanged.
head -c 1000 "$game/autosave.qrx" > "$work/damaged.qrx"
answer_dialog load "$work/damaged.qrx" load_damaged
dismiss_error_box dialog_error_box
enter_solution_digit "${empty[3]}"
[ "$(saved_board "$game/autosave.qrx")" = "$(with_digit "$board" "${empty[3]}")" ] ||
  fail "the refused load changed the game"

click_at $(menu_button quit)
wait_game_exit
[ "$game_status" -eq 0 ] || fail "Quit ended the game with status $game_status"
echo "file dialog test passed"
