#!/usr/bin/env bash
# Runs the real game as a player starts it: from a fresh program directory with no
# autosave and no settings, on a private Xvfb, driven with xdotool.
# Usage: whole_program_test.sh QUORIX SEND_CLOSE_REQUEST DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") send_close=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
start_session "$quorix" "$data"

before=$(snapshot)

start_game

import -window root "$output/whole_board.png"
# Away from the digit in the middle of each piece: red boxes 0, 4, 8 and blue boxes 1, 3, 5.
for cell in "0 0 red" "4 4 red" "8 8 red" "0 4 blue" "4 0 blue" "4 7 blue"; do
  set -- $cell
  read -r r g b < <(pixel "$output/whole_board.png" $(( $(cell_x $2) - 25 )) $(( $(cell_y $1) - 25 )))
  if [ "$3" = red ]; then [ "$r" -gt $((b + 20)) ] || fail "cell $1,$2 is not a red piece: $r $g $b"
  else [ "$b" -gt $((r + 20)) ] || fail "cell $1,$2 is not a blue piece: $r $g $b"; fi
done

# A second start ends at once, without a window of its own.
start=$(date +%s%N)
(cd "$game" && timeout 10 ./quorix 2>/dev/null) && second=0 || second=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$second" -ne 124 ] || fail "the second instance kept running"
[ "$elapsed_ms" -lt 2000 ] || fail "the second instance took $elapsed_ms ms to end"
[ "$(xdotool search --name '^Quorix$' | wc -l)" -eq 1 ] || fail "a second window appeared"

# lit X Y: whether the screen shows white at (x, y), where a lit piece would be.
lit() {
  local r g b
  import -window root "$work/lit.miff"
  read -r r g b < <(pixel "$work/lit.miff" "$1" "$2")
  [ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ]
}

# The piece under the mouse lights up white.
hx=$(cell_x 4) hy=$(cell_y 4)
read -r r g b < <(pixel "$output/whole_board.png" $((hx - 25)) $((hy - 25)))
[ "$b" -lt 235 ] || fail "the centre piece is white before the hover: $r $g $b"
xdotool mousemove --window "$window" "$hx" "$hy"
wait_until lit $((hx - 25)) $((hy - 25)) || true  # the check below says what it saw
import -window root "$output/whole_hover.png"
read -r r g b < <(pixel "$output/whole_hover.png" $((hx - 25)) $((hy - 25)))
[ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || fail "no hover on the centre piece: $r $g $b"

# A window that is not 4:3 shows the scene stretched, and the mouse still finds the cells.
xdotool windowsize "$window" 800 450
wait_frames 10
hx=$(cell_x 6 800) hy=$(cell_y 2 450)
xdotool mousemove --window "$window" "$hx" "$hy"
wait_until lit $((hx - 15)) $((hy - 12)) || true
import -window root "$output/whole_hover_800x450.png"
read -r r g b < <(pixel "$output/whole_hover_800x450.png" $((hx - 15)) $((hy - 12)))
[ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || fail "no hover on cell 2,6 at 800 x 450: $r $g $b"

# Closing the window ends the game, the new puzzle kept in the autosave, and writes
# nothing else (no settings).
"$send_close" "$window"
wait_game_exit
status=$game_status
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/stderr")"
after=$(snapshot)
changed=$(diff <(echo "$before") <(echo "$after") | grep '^>' | awk '{ print $2 }' | sort -u || true)
[ "$changed" = "./autosave.qrx" ] || fail "files changed in the program directory: $changed"
[ "$(stat -c %s "$game/autosave.qrx")" -eq 1463 ] || fail "the autosave is no saved puzzle"
echo "whole program test passed"
