#!/usr/bin/env bash
# Starts the real game with hostile background pictures named in its settings, one by one:
# a FIFO (a plain open waits for a writer), /dev/zero named .bmp, a sparse 2 GB .bmp, a
# 60-byte bitmap and a 70 KB JPEG claiming 16384 x 16384. Each start must show the board
# (the pieces flown in), and its peak resident size may exceed that of a start with the
# game's own background by at most 100 MB (about 220 MB in all in a plain build). The
# sanitizers' overhead is the same in both starts once their quarantine of freed memory is
# kept small: it fills with every frame drawn, 70 MB more in one start than in another on
# a loaded machine. The bitmap reader's message box comes first for the bitmaps. The waits
# end on what the screen shows, with generous bounds: a loaded machine draws the fly-in,
# whose steps are at most 0.1 s of game time a frame, in more seconds.
# Usage: hostile_background_test.sh QUORIX SEND_CLOSE_REQUEST HOSTILE_BACKGROUND DATA_DIR JPEG OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") send_close=$(realpath "$2") hostile=$(realpath "$3") data=$(realpath "$4")
jpeg=$(realpath "$5") output=$(realpath "$6")

source "$(dirname "$0")/game_session.sh"
start_session "$quorix" "$data"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8

peak_rss_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status"; }
# board_shown SHOT: takes screenshot SHOT and tells whether the top-left corner of cell 0,0
# shows its red piece at rest.
board_shown() {
  import -window root "$1"
  read -r r g b < <(pixel "$1" $(( $(cell_x 0) - 25 )) $(( $(cell_y 0) - 25 )))
  [ "$r" -gt $((b + 20)) ]
}
# wait_board SHOT: polls board_shown for up to 60 s.
wait_board() {
  local deadline=$((SECONDS + 60))
  until board_shown "$1"; do [ "$SECONDS" -lt "$deadline" ] || return 1; sleep 0.2; done
}

allowed_kb=
for kind in own fifo device sparse huge_bmp huge_jpeg; do
  rm -f "$game"/hostile_* "$game/settings.dat" "$game/autosave.qrx"
  if [ "$kind" != own ]; then
    "$hostile" "$game" "$kind" "$jpeg" >/dev/null || fail "cannot prepare $kind"
  fi
  (cd "$game" && exec ./quorix) 2>>"$work/stderr" &
  game_pid=$!
  if [ "$kind" = device ] || [ "$kind" = sparse ] || [ "$kind" = huge_bmp ]; then
    dismiss_error_box
  fi
  window=$(timeout 60 xdotool search --sync --name '^Quorix$' | head -n1) || fail "$kind: no window"
  shot=$output/hostile_background_$kind.png
  wait_board "$shot" ||
    fail "$kind: no board 60 s after the window: cell 0,0 is $(pixel "$shot" $(( $(cell_x 0) - 25 )) $(( $(cell_y 0) - 25 )))"
  peak=$(peak_rss_kb)
  if [ "$kind" = own ]; then
    allowed_kb=$((peak + 100 * 1024))
  else
    [ "$peak" -le "$allowed_kb" ] || fail "$kind: $peak kB resident at the peak, above $allowed_kb kB"
  fi
  echo "$kind: board shown, at most $peak kB resident"
  "$send_close" "$window"
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "$kind: the game ended with status $game_status"
done
echo "hostile background test passed"
