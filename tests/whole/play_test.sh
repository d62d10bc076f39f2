#!/usr/bin/env bash
# A game played with the mouse as a player plays it, in the real window on a private Xvfb:
# a digit through the number popup, two pencil marks with the right button, a shown digit
# moved into the marks, "Auto fill", "Solve" to the end-of-game page, and "Quit".
# The program directory starts fresh with an autosave of a known generated puzzle.
# Usage: play_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"

# A hard puzzle with its unique solution, as the game's own autosave.
autosave_generated_puzzle "$tool" hard 7 "$game/autosave.qrx"
first=${empty[0]} second=${empty[1]}

start_game
screenshot play_start

autosave_digit_is() { [ "$(saved_digit "$game/autosave.qrx" "$1")" -eq "$2" ]; }
autosave_solved() { [ "$(saved_solved "$game/autosave.qrx")" -eq 1 ]; }

# 1. A digit through the number popup on an empty cell: committed, and in the autosave.
digit=${solution:$first:1}
move_to $(cell_px "$first")
press 1
screenshot play_number_popup
move_to $(popup_button "$first" "$digit")
release 1
wait_until autosave_digit_is "$first" "$digit" ||
  fail "cell $first holds $(saved_digit "$game/autosave.qrx" "$first") in the autosave, not $digit"
wait_frames "$frames_after_input"  # the commit drawn
screenshot play_digit_entered

# 2. Two pencil marks with the right button: drawn, and in the autosave within a few
# seconds, though nothing is committed.
[ "$(mark_pixels "$second" "$output/play_digit_entered.png")" -lt 3 ] || fail "marks on cell $second before pencilling"
for d in 2 4; do
  move_to $(cell_px "$second")
  press 3
  move_to $(popup_button "$second" "$d")
  release 3
done
move_to $(scene_x 2.6) $(scene_y -1.95)
marks_drawn() { screenshot play_pencil_marks && [ "$(mark_pixels "$second" "$output/play_pencil_marks.png")" -ge 10 ]; }
wait_until marks_drawn || fail "no pencil marks drawn on cell $second"
second_marks_saved() { [ "$(saved_mark "$game/autosave.qrx" "$second" 2)$(saved_mark "$game/autosave.qrx" "$second" 4)" = 11 ]; }
wait_until second_marks_saved || fail "the marks 2 and 4 of cell $second did not reach the autosave"

# 3. A right press on the shown digit moves it into the marks; its commit empties the cell.
move_to $(cell_px "$first")
press 3
screenshot play_digit_to_marks
release 3
wait_until autosave_digit_is "$first" 0 || fail "cell $first was not emptied"
[ "$(saved_mark "$game/autosave.qrx" "$first" "$digit")" -eq 1 ] || fail "digit $digit is not pencilled into cell $first"
[ "$(saved_mark "$game/autosave.qrx" "$second" 2)$(saved_mark "$game/autosave.qrx" "$second" 4)" = 11 ] ||
  fail "the marks 2 and 4 of cell $second are not in the autosave after the commit"

# 4. "Auto fill": marks on every empty cell, in the autosave within a few seconds.
click_at $(menu_button autofill)
auto_fill_drawn() {
  screenshot play_auto_fill
  for cell in "${empty[@]:2:3}"; do [ "$(mark_pixels "$cell" "$output/play_auto_fill.png")" -ge 5 ] || return 1; done
}
if ! wait_until auto_fill_drawn; then
  for cell in "${empty[@]:2:3}"; do
    [ "$(mark_pixels "$cell" "$output/play_auto_fill.png")" -ge 5 ] || fail "no marks on cell $cell after Auto fill"
  done
fi
auto_filled_saved() { for cell in "${empty[@]:2:3}"; do [ "$(saved_marks "$game/autosave.qrx" "$cell")" != 000000000 ] || return 1; done; }
wait_until auto_filled_saved || fail "the marks of Auto fill did not reach the autosave"

# 5. "Solve": every cell committed, the puzzle solved, the end-of-game page open.
click_at $(menu_button solve)
wait_until autosave_solved || fail "the autosave is not solved after Solve"
[ "$(saved_board "$game/autosave.qrx")" = "$solution" ] || fail "the board is not the solution: $(saved_board "$game/autosave.qrx")"
# The page fades in.
page_shown() { screenshot play_solved && end_of_game_page_shown "$output/play_start.png" "$output/play_solved.png"; }
wait_until page_shown >/dev/null || expect_end_of_game_page "$output/play_start.png" "$output/play_solved.png"

# 6. "Quit" while the page is open only closes the page; the second one ends the game
# with status 0, writing the settings file and nothing else.
quit=$(menu_button quit)
click_at $quit
wait_frames 10
kill -0 "$game_pid" 2>/dev/null || fail "the first Quit, on an open page, ended the game"
before=$(snapshot)
settings_before=$(stat -c %Y.%y "$game/settings.dat")
sleep 1.1
click_at $quit
wait_game_exit
[ "$game_status" -eq 0 ] || fail "Quit ended the game with status $game_status"
after=$(snapshot)
[ "$(stat -c %Y.%y "$game/settings.dat")" != "$settings_before" ] || fail "Quit did not write the settings file"
changed=$(diff <(echo "$before") <(echo "$after") | grep '^>' | awk '{ print $2 }' | sort -u || true)
[ "$changed" = "./settings.dat" ] || fail "Quit changed other files: $changed"
echo "play test passed"
