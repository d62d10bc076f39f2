#!/usr/bin/env bash
# "Solve" on a resumed board that has no solution, clicked as a player clicks it in the
# real window on a private Xvfb. With a wrong entry the givens' solution goes in: every
# given keeps its digit, the wrong entry is put right, and the game ends solved. With
# givens that contradict each other nothing can go in, and nothing changes. Ctrl+Z right
# after a Solve gives the board back.
# Usage: solve_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"

autosave=$game/autosave.qrx
autosave_solved() { [ "$(saved_solved "$autosave")" -eq 1 ]; }
click_solve() { click_at $(menu_button solve); }
# given_flags PUZZLE: 1 for each given of the puzzle line, 0 for each empty cell.
given_flags() { echo "$1" | tr '1-9.' '1111111110'; }

# 1. A generated puzzle resumed with a wrong digit in its first empty cell: the board has
# no solution, and nothing in this run of the game has solved it yet.
autosave_generated_puzzle "$tool" normal 11 "$autosave"
wrong=${empty[0]}
digit=$(( ${solution:$wrong:1} % 9 + 1 ))
board=${puzzle:0:$wrong}$digit${puzzle:$((wrong + 1))}
write_saved_puzzle "$puzzle" "$solution" "$autosave" "$board"

start_game
screenshot solve_wrong_entry
click_solve
wait_until autosave_solved || fail "the autosave is not solved after Solve: $(saved_board "$autosave")"
[ "$(saved_board "$autosave")" = "$solution" ] || fail "the board is not the solution: $(saved_board "$autosave")"
[ "$(saved_givens "$autosave")" = "$(given_flags "$puzzle")" ] || fail "the givens changed: $(saved_givens "$autosave")"
# The page fades in.
page_shown() { screenshot solve_wrong_entry_solved && end_of_game_page_shown "$output/solve_wrong_entry.png" "$output/solve_wrong_entry_solved.png"; }
wait_until page_shown >/dev/null ||
  expect_end_of_game_page "$output/solve_wrong_entry.png" "$output/solve_wrong_entry_solved.png"

# Ctrl+Z right after it gives the game back: the page closes, and the autosave holds the
# board with the wrong entry again, not solved.
keys ctrl+z
autosave_before_solve() {
  [ "$(saved_solved "$autosave")" -eq 0 ] && [ "$(saved_board "$autosave")" = "$(echo "$board" | tr . 0)" ]
}
wait_until autosave_before_solve ||
  fail "Ctrl+Z did not undo Solve: $(saved_board "$autosave") solved $(saved_solved "$autosave")"
page_closed() {
  screenshot solve_undone
  ! end_of_game_page_shown "$output/solve_wrong_entry.png" "$output/solve_undone.png" >/dev/null
}
wait_until page_closed || fail "the end-of-game page stays after Ctrl+Z"

kill "$game_pid"
wait_game_exit

# 2. Two givens 1 in the top row: no solution of the givens, so "Solve" only sounds.
contradiction=11$(printf '.%.0s' $(seq 79))
write_saved_puzzle "$contradiction" "$solution" "$autosave"
rm -f "$game/settings.dat"
start_game
before=$(snapshot)
click_solve
wait_frames 20  # the commits would come within a few frames
screenshot solve_contradiction
[ "$(snapshot)" = "$before" ] || fail "Solve on contradicting givens wrote: $(diff <(echo "$before") <(snapshot) || true)"
[ "$(saved_board "$autosave")" = "11$(printf '0%.0s' $(seq 79))" ] || fail "the board changed: $(saved_board "$autosave")"
echo "solve test passed"
