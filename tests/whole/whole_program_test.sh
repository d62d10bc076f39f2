#!/usr/bin/env bash
# Runs the real game as a player starts it: from a fresh program directory with no
# autosave and no settings, on a private Xvfb, driven with xdotool.
# Usage: whole_program_test.sh QUORIX SEND_CLOSE_REQUEST DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") send_close=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

work=$(mktemp -d /tmp/quorix-whole-XXXXXX)
xvfb_pid= game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

game=$work/game
mkdir -p "$game"
cp "$quorix" "$game/quorix"
cp -r "$data/models" "$data/textures" "$data/sounds" "$game/"

# A free display, chosen by the server itself and announced once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export SDL_AUDIODRIVER=dummy
# A runtime folder of our own holds the single-instance lock: a game the user is playing,
# or this test running in another build tree, must not count as the first instance.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

snapshot() { (cd "$game" && find . -type f -printf '%p %s %T@\n' | sort); }
before=$(snapshot)

# The current directory is the program directory, as the play script starts the game.
cd "$game"
./quorix 2>"$work/stderr" &
game_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
sleep 4  # the pieces fly in and the panels fade in

# Pixel (x, y) of a screenshot as "r g b".
pixel() { convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:; echo; }
# Window pixel of cell (row, col): the board's fixed 4:3 projection stretched over a window
# of WIDTH x HEIGHT (1024 x 768 unless given).
cell_x() { awk -v c="$1" -v w="${2:-1024}" 'BEGIN { x = -2 + 0.5 * (1.6 * c + 0.1 * int(c / 3)); printf "%d", (x / 4.97056 + 1) * w / 2 }'; }
cell_y() { awk -v r="$1" -v h="${2:-768}" 'BEGIN { y = 3.25 - 0.5 * (1.6 * r + 0.1 * int(r / 3)); printf "%d", (1 - y / 3.72792) * h / 2 }'; }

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
timeout 10 ./quorix 2>/dev/null && second=0 || second=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$second" -ne 124 ] || fail "the second instance kept running"
[ "$elapsed_ms" -lt 2000 ] || fail "the second instance took $elapsed_ms ms to end"
[ "$(xdotool search --name '^Quorix$' | wc -l)" -eq 1 ] || fail "a second window appeared"

# The piece under the mouse lights up white.
hx=$(cell_x 4) hy=$(cell_y 4)
read -r r g b < <(pixel "$output/whole_board.png" $((hx - 25)) $((hy - 25)))
[ "$b" -lt 235 ] || fail "the centre piece is white before the hover: $r $g $b"
xdotool mousemove --window "$window" "$hx" "$hy"
sleep 1.5
import -window root "$output/whole_hover.png"
read -r r g b < <(pixel "$output/whole_hover.png" $((hx - 25)) $((hy - 25)))
[ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || fail "no hover on the centre piece: $r $g $b"

# A window that is not 4:3 shows the scene stretched, and the mouse still finds the cells.
xdotool windowsize "$window" 800 450
sleep 1
hx=$(cell_x 6 800) hy=$(cell_y 2 450)
xdotool mousemove --window "$window" "$hx" "$hy"
sleep 1.5
import -window root "$output/whole_hover_800x450.png"
read -r r g b < <(pixel "$output/whole_hover_800x450.png" $((hx - 15)) $((hy - 12)))
[ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || fail "no hover on cell 2,6 at 800 x 450: $r $g $b"

# Closing the window ends the game and writes nothing.
"$send_close" "$window"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after the close request"
wait "$game_pid" && status=0 || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/stderr")"
after=$(snapshot)
[ "$before" = "$after" ] || fail "files changed in the program directory: $(diff <(echo "$before") <(echo "$after") || true)"
echo "whole program test passed"
