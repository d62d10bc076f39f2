#!/usr/bin/env bash
# The autosave as a player meets it in the real window on a private Xvfb: pencil marks
# made just before Ctrl+Q, or before the window's close, are there at the next start,
# which shows them; and "Solve", whose pieces come edge-on in different frames, killed at
# random moments while they spin, leaves the board of before or the solved board in the
# autosave, never a mix. PART says which: "marks", or the step killed KILLS times (17
# unless given): click_solve, undo_solve or redo_solve, each a test of its own so that
# they run side by side.
# Usage: autosave_test.sh QUORIX QUORIX_PUZZLE SEND_CLOSE_REQUEST DATA_DIR OUTPUT_DIR PART [KILLS]
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") send_close=$(realpath "$3") data=$(realpath "$4")
output=$(realpath "$5") part=$6 kills=${7:-17}

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"

autosave=$game/autosave.qrx
autosave_generated_puzzle "$tool" normal 3 "$autosave"
cell=${empty[0]}
# focus_game: the mouse off the board, where it hovers nothing, and the keys to the window.
focus_game() {
  xdotool mousemove --window "$window" 1012 4
  xdotool windowfocus --sync "$window"
}
expect_marks() {
  [ "$(saved_marks "$autosave" "$cell")" = "$1" ] ||
    fail "$2: cell $cell's marks in the autosave are $(saved_marks "$autosave" "$cell"), not $1"
}

if [ "$part" = marks ]; then
  # 1. Marks, then at once Ctrl+Q (well within the delay of a write without a quit).
  start_game
  focus_game
  keys $(keys_to_cell -1 "$cell") ctrl+1 ctrl+5 ctrl+q
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "Ctrl+Q ended the game with status $game_status"
  expect_marks 100010000 "Ctrl+Q after two marks"

  # 2. The next start shows them; one more mark, then at once the window's close.
  start_game
  screenshot autosave_resumed_marks
  [ "$(mark_pixels "$cell" "$output/autosave_resumed_marks.png")" -ge 5 ] || fail "the resumed board shows no marks on cell $cell"
  focus_game
  keys $(keys_to_cell -1 "$cell") ctrl+9
  "$send_close" "$window"
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "the close ended the game with status $game_status"
  expect_marks 100010001 "the window's close after a mark"
  echo "autosave test passed: the marks of Ctrl+Q and of the window's close kept"
  exit 0
fi

# 3. A step of many cells killed at a random moment while its pieces spin: "Solve", or
# its undo, or its redo. The stored solution is another grid than the one Solve finds (its
# digits renamed), so the board Solve leaves is not solved and its step can be undone.
before=$(echo "$puzzle" | tr . 0)
renamed=$(echo "$solution" | tr 123456789 234567891)
autosave_holds() { [ "$(saved_board "$autosave")" = "$1" ]; }
# click_solve, then undo_solve, then redo_solve: each waits for the step before it to be
# in the autosave.
click_solve() {
  move_to $(menu_button solve)
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}
undo_solve() {
  click_solve
  wait_until autosave_holds "$solution" || fail "Solve did not reach the autosave"
  focus_game
  keys ctrl+z
}
redo_solve() {
  undo_solve
  wait_until autosave_holds "$before" || fail "the undo of Solve did not reach the autosave"
  keys ctrl+y
}
case $part in click_solve | undo_solve | redo_solve) step=$part ;; *) fail "no part $part" ;; esac
declare -A whole=()
for round in $(seq "$kills"); do
  write_saved_puzzle "$puzzle" "$renamed" "$autosave"
  start_game
  "$step"
  sleep "0.$(printf %03d $((RANDOM % 500)))"
  kill -KILL "$game_pid"
  wait_game_exit
  board=$(saved_board "$autosave")
  if [ "$board" = "$before" ]; then
    whole[$step before]=$(( ${whole[$step before]:-0} + 1 ))
  elif [ "$board" = "$solution" ]; then
    whole[$step after]=$(( ${whole[$step after]:-0} + 1 ))
  else
    unchanged=$(paste <(echo "$board" | fold -w1) <(echo "$before" | fold -w1) | awk '$1 == $2' | wc -l)
    fail "kill $round, in $step, left a mix in the autosave, $((81 - unchanged)) cells solved: $board"
  fi
done
echo "autosave test passed; boards left by $kills kills:"
for key in "${!whole[@]}"; do echo "  $key: ${whole[$key]}"; done | sort
