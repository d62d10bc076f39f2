#!/usr/bin/env bash
# Resident memory of the real game under a random mouse: moves (about 20 a second), a click
# now and then and a window resize every half minute, on a private Xvfb display. Prints
# the game's VmRSS every 10 s as "<seconds> <kB>".
#   mouse_soak.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-300}
source "$(dirname "$0")/../../tests/whole/game_session.sh"
start_session "$build/bin/quorix" "$build/bin"
start_game 3

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
RANDOM=1
begin=$(date +%s)
next_sample=$begin
step=0
echo "0 $(rss)"
while :; do
  now=$(date +%s)
  [ $((now - begin)) -ge "$seconds" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  if [ "$now" -ge $((next_sample + 10)) ]; then
    next_sample=$now
    echo "$((now - begin)) $(rss)"
  fi
  step=$((step + 1))
  xdotool mousemove --window "$window" $((RANDOM % 1000)) $((RANDOM % 740))
  [ $((step % 40)) -eq 0 ] && { xdotool click $((RANDOM % 2 * 2 + 1)); }
  if [ $((step % 600)) -eq 0 ]; then
    xdotool windowsize "$window" $((600 + RANDOM % 424)) $((400 + RANDOM % 368))
  fi
  sleep 0.05
done
echo "$((now - begin)) $(rss)"
