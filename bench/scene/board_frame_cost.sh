#!/usr/bin/env bash
# What the real game costs on a board nobody touches, and on one the mouse keeps moving
# over: the `quorix` binary on a private Xvfb, pinned to two processors with Mesa's
# rasteriser on two threads, from an autosave of a known puzzle. Each case lets the
# start-up animations settle, then measures over SECONDS (30 by default) the frames shown
# (swaps counted by the preloaded swap counter) and the processor time of the game and of
# the X server, from /proc. Prints one line per case:
#   <case> frames_per_s <f> game_cores <c> xvfb_cores <x>
#   board_frame_cost.sh BUILD_DIR [SECONDS] [QUORIX] [CASES]
# BUILD_DIR gives the swap counter, the puzzle tool and the data; QUORIX (by default
# BUILD_DIR/bin/quorix) is the game measured, so that another build's game can be measured
# beside this one. CASES: "quiet animated" by default. QUORIX_BENCH_CPUS (0,1) and
# QUORIX_BENCH_XVFB_CPUS (2) choose the processors.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-30}
quorix=$(realpath "${3:-$build/bin/quorix}")
cases=${4:-quiet animated}
cpus=${QUORIX_BENCH_CPUS:-0,1}
xvfb_cpus=${QUORIX_BENCH_XVFB_CPUS:-2}
counter=$build/tests/libquorix_swap_counter.so
[ -f "$counter" ] || { echo "no swap counter at $counter: build the target quorix_swap_counter" >&2; exit 1; }
[ -f "$build/bin/models/piece1.3ds" ] || { echo "no game data in $build/bin: build the target quorix_data" >&2; exit 1; }

here=$(dirname "$0")
source "$here/../../tests/whole/game_session.sh"
source "$here/../../tests/whole/saved_puzzle.sh"

ticks_per_second=$(getconf CLK_TCK)
# Processor ticks (user + system, all threads) that process $1 has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
swaps() { tr -d ' \n' <"$work/swaps"; }
cores() { awk -v t="$1" -v hz="$ticks_per_second" -v s="$2" 'BEGIN { printf "%.3f", t / hz / s }'; }

# The mouse over cell after cell, about five moves a second: the hovered piece rises and
# whitens while the one left fades back, so the board never comes to rest. Until
# $work/stop exists.
keep_mouse_moving() {
  local cell=0
  while [ ! -e "$work/stop" ]; do
    xdotool mousemove --window "$window" "$(cell_x $((cell % 9)))" "$(cell_y $((cell / 9 % 9)))"
    cell=$((cell + 10))
    sleep 0.2
  done
}

measure() {
  local what=$1 mover=
  start_session "$quorix" "$build/bin"
  taskset -pc "$xvfb_cpus" "$xvfb_pid" >/dev/null
  autosave_generated_puzzle "$build/bin/quorix-puzzle" normal 11 "$game/autosave.qrx"
  : >"$work/swaps"
  (cd "$game" && QUORIX_SWAP_COUNT_FILE=$work/swaps LD_PRELOAD=$counter LP_NUM_THREADS=2 \
     exec taskset -c "$cpus" ./quorix) 2>>"$work/stderr" &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
  # Away from the board and the panels, then long enough for every fade to come to rest.
  xdotool mousemove --window "$window" "$(scene_x 2.6)" "$(scene_y -1.95)"
  if [ "$what" = animated ]; then keep_mouse_moving & mover=$!; fi
  sleep 8
  local game0 xvfb0 swaps0 start end
  game0=$(cpu_ticks "$game_pid") xvfb0=$(cpu_ticks "$xvfb_pid") swaps0=$(swaps) start=$(date +%s.%N)
  sleep "$seconds"
  local game1 xvfb1 swaps1
  game1=$(cpu_ticks "$game_pid") xvfb1=$(cpu_ticks "$xvfb_pid") swaps1=$(swaps) end=$(date +%s.%N)
  touch "$work/stop"
  [ -z "$mover" ] || wait "$mover"
  local elapsed
  elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
  echo "$what frames_per_s $(awk -v n=$((swaps1 - swaps0)) -v s="$elapsed" 'BEGIN { printf "%.1f", n / s }')" \
       "game_cores $(cores $((game1 - game0)) "$elapsed") xvfb_cores $(cores $((xvfb1 - xvfb0)) "$elapsed")"
  # Each case on a server of its own, gone before the next starts.
  kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
  game_pid= xvfb_pid=
}

for what in $cases; do measure "$what"; done
