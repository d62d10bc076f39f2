#!/usr/bin/env bash
# Keys typed 20 ms apart on a resumed game in the real window, 50 bursts: a digit and then
# Backspace, Ctrl+Z, another digit, or an arrow, a digit, an arrow and Backspace. Every
# key of a burst has acted, its entries committed and in the autosave, within a second of
# the burst (on a machine too loaded to show 60 frames in that second, within 60 frames),
# whichever way its spins are kicked.
# Usage: key_burst_test.sh QUORIX QUORIX_PUZZLE DATA_DIR SWAP_COUNTER OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") counter=$(realpath "$4") output=$(realpath "$5")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"
autosave=$game/autosave.qrx
autosave_generated_puzzle "$tool" easy 5 "$autosave"

# Two empty cells side by side: the bursts play on the left one and its right neighbour.
left=
for cell in "${empty[@]}"; do
  [ $((cell % 9)) -lt 8 ] && [ "${puzzle:$((cell + 1)):1}" = . ] && { left=$cell; break; }
done
[ -n "$left" ] || fail "no two empty cells side by side in $puzzle"
right=$((left + 1))

rounds=50 second_ms=1000 second_frames=60
swaps() { tr -d ' \n' <"$work/swaps"; }
now_ns() { date +%s%N; }
written_ns() { stat -c %.9Y "$autosave" | tr -d .; }
cells_are() { [ "$(saved_digit "$autosave" "$left")" -eq "$1" ] && [ "$(saved_digit "$autosave" "$right")" -eq "$2" ]; }

: >"$work/swaps"
(cd "$game" && exec env QUORIX_SWAP_COUNT_FILE="$work/swaps" LD_PRELOAD="$counter" \
   ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" ./quorix) 2>>"$work/stderr" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
wait_still
# The mouse rests above the board, where it hovers nothing; the keys go to the window.
xdotool mousemove --window "$window" 1012 4
xdotool windowfocus --sync "$window"
keys $(keys_to_cell -1 "$left")
wait_frames 3

# Each burst as xdotool types it, and the left and right cells it leaves. Each state on
# the way differs from the last (the 7 shows in between), so that the autosave holds the
# last one only once every key has acted.
bursts=("7 BackSpace|0 keep" "7 ctrl+z|undo keep" "7 8|8 keep" "7 Right 5 Left BackSpace|0 5")
worst_ms=0 worst_frames=0
for round in $(seq "$rounds"); do
  IFS='|' read -r burst result <<<"${bursts[$((round % ${#bursts[@]}))]}"
  read -r want_left want_right <<<"$result"
  was_left=$(saved_digit "$autosave" "$left") was_right=$(saved_digit "$autosave" "$right")
  [ "$want_left" = undo ] && want_left=$was_left
  [ "$want_right" = keep ] && want_right=$was_right
  start_ns=$(now_ns) start_frames=$(swaps)
  xdotool key --delay 20 $burst
  typed_ns=$(now_ns)
  until [ "$(written_ns)" -gt "$start_ns" ] && cells_are "$want_left" "$want_right"; do
    [ $(( ($(now_ns) - typed_ns) / 1000000 )) -lt 30000 ] ||
      fail "round $round ($burst): cells $left $right hold $(saved_digit "$autosave" "$left")" \
           "$(saved_digit "$autosave" "$right") after 30 s, not $want_left $want_right"
    sleep 0.005
  done
  ms=$(( ($(now_ns) - typed_ns) / 1000000 )) frames=$(( $(swaps) - start_frames ))
  if [ "$ms" -gt "$second_ms" ] && [ "$frames" -gt "$second_frames" ]; then
    screenshot key_burst_late
    fail "round $round ($burst): the keys acted $ms ms ($frames frames) after the burst"
  fi
  [ "$ms" -le "$worst_ms" ] || worst_ms=$ms
  [ "$frames" -le "$worst_frames" ] || worst_frames=$frames
done
echo "key burst test passed: $rounds bursts, the slowest acted after $worst_ms ms, the most frames $worst_frames"
