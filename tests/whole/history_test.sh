#!/usr/bin/env bash
# Finished games in the history file, in the real window on a private Xvfb, played with
# the keys alone: two resumed games one digit from their end, the second after a wrong
# digit taken back with Ctrl+Z, each appending its line to history.csv beside the game
# before its end-of-game page shows; history.csv read back line by line as a spreadsheet
# would, and by quorix --history. Then a third game on a disk that takes no more bytes
# of the history: its page opens all the same, the file keeps its bytes, and the game
# plays on to a new puzzle and quits as ever.
# Usage: history_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"

autosave=$game/autosave.qrx history=$game/history.csv
header="ended,type,difficulty,rating,seconds,solved_by,hints,undos,givens"
history_lines() { [ -f "$history" ] && wc -l <"$history" || echo 0; }
autosave_solved() { [ "$(saved_solved "$autosave")" -eq 1 ]; }

# resume_one_from_the_end SEED: the autosave of a generated puzzle with every cell but its
# first empty one filled; sets $puzzle, $solution, $last (that cell) and $rating.
resume_one_from_the_end() {
  autosave_generated_puzzle "$tool" easy "$1" "$autosave"
  last=${empty[0]}
  write_saved_puzzle "$puzzle" "$solution" "$autosave" "${solution:0:last}.${solution:last + 1}"
  rating=$(echo "$puzzle" | "$tool" rate | cut -d ' ' -f 1)
}
# start_at_last: the game started, its window focused, and the last cell selected.
start_at_last() {
  start_game
  xdotool mousemove --window "$window" 1012 4
  xdotool windowfocus --sync "$window"
  sleep 0.5
  screenshot history_start
  keys $(keys_to_cell -1 "$last")
}
# finish NAME: the last cell's digit typed, and the end-of-game page waited for; its
# screenshot, once it has faded in, is OUTPUT/NAME.png.
finish() {
  keys "${solution:last:1}"
  wait_until autosave_solved || fail "the game did not end: $(saved_board "$autosave")"
  page_shown() { screenshot "$1" && end_of_game_page_shown "$output/history_start.png" "$output/$1.png"; }
  wait_until page_shown "$1" >/dev/null || expect_end_of_game_page "$output/history_start.png" "$output/$1.png"
  wait_still
  screenshot "$1"
}
autosave_digit_is() { [ "$(saved_digit "$autosave" "$last")" -eq "$1" ]; }
quit_game() {
  keys Escape ctrl+q
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "Ctrl+Q ended the game with status $game_status"
}
# expect_record LINE ENDING UNDOS: line LINE of history.csv is the game just finished.
expect_record() {
  local record
  record=$(sed -n "$1p" "$history")
  awk -F, -v line="$record" -v puzzle="$puzzle" -v rating="$rating" -v undos="$3" -v ending="$2" 'BEGIN {
    n = split(line, f, ",")
    if (n != 9) { print "fields: " n; exit 1 }
    d = "[0-9][0-9]"
    if (f[1] !~ ("^" d d "-" d "-" d "T" d ":" d ":" d "[+-]" d ":" d "$")) { print "ended: " f[1]; exit 1 }
    if (f[2] != "asymmetric" || f[3] != "normal" || f[4] != rating) { print "kind: " f[2] " " f[3] " " f[4]; exit 1 }
    if (f[5] !~ /^[0-9]+$/ || f[5] > 120) { print "seconds: " f[5]; exit 1 }
    if (f[6] != ending || f[7] != 0 || f[8] != undos) { print "play: " f[6] " " f[7] " " f[8]; exit 1 }
    if (f[9] != puzzle) { print "givens: " f[9]; exit 1 }
  }' || fail "history line $1 is not the game's: $record"
}

# 1. The first game: the last digit typed.
resume_one_from_the_end 5
first_puzzle=$puzzle
start_at_last
finish history_first_page
[ "$(history_lines)" -eq 2 ] || fail "history.csv holds $(history_lines) lines after the first game"
[ "$(head -n1 "$history")" = "$header" ] || fail "history.csv begins with $(head -n1 "$history")"
expect_record 2 player 0
quit_game

# 2. The second game: a wrong digit, taken back, then the right one.
resume_one_from_the_end 6
[ "$puzzle" != "$first_puzzle" ] || fail "the two seeds gave the same puzzle"
start_at_last
keys $(( ${solution:last:1} % 9 + 1 ))
wait_until autosave_digit_is $(( ${solution:last:1} % 9 + 1 )) || fail "the wrong digit was not committed"
[ "$(history_lines)" -eq 2 ] || fail "a full board that is wrong was recorded"
keys ctrl+z
wait_until autosave_digit_is 0 || fail "Ctrl+Z did not take the wrong digit back"
finish history_second_page
[ "$(history_lines)" -eq 3 ] || fail "history.csv holds $(history_lines) lines after the second game"
expect_record 3 player 1
puzzle=$first_puzzle
rating=$(echo "$puzzle" | "$tool" rate | cut -d ' ' -f 1)
expect_record 2 player 0
quit_game
# The history as quorix --history prints it: the file's own lines.
"$game/quorix" --history >"$work/printed.csv" || fail "quorix --history failed"
cmp -s "$work/printed.csv" "$history" || fail "quorix --history printed other lines than history.csv"

# 3. A disk that takes no more of the history: every file may grow to 2 KiB only (the
# autosave and the settings are smaller), and the history is already bigger. The page
# opens, the history keeps its bytes, and the game goes on.
for _ in $(seq 12); do sed -n 2p "$history"; done >>"$history"
[ "$(stat -c %s "$history")" -gt 2048 ] || fail "the history is not past the limit"
kept=$(md5sum <"$history")
resume_one_from_the_end 7
game_file_blocks=2 start_game
xdotool mousemove --window "$window" 1012 4
xdotool windowfocus --sync "$window"
sleep 0.5
screenshot history_start
keys $(keys_to_cell -1 "$last")
finish history_unrecorded_page
[ "$(md5sum <"$history")" = "$kept" ] || fail "the history changed on a full disk"
keys Escape
settings_time() { stat -c %Y.%y "$game/settings.dat" 2>/dev/null || echo none; }
before_generate=$(settings_time)
sleep 1.1  # a rewrite of the settings shows in its time
keys ctrl+n
sleep 1
click_at $(button_centre -0.6 1.0 0.28 1.35 1.5 0.161)  # "Generate"
settings_rewritten() { [ "$(settings_time)" != "$before_generate" ]; }
wait_until settings_rewritten || fail "no new puzzle after a game that could not be recorded"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after a game it could not record"
keys ctrl+q
wait_game_exit
[ "$game_status" -eq 0 ] || fail "Ctrl+Q ended the game with status $game_status"
echo "history test passed"
