#!/usr/bin/env bash
# What the real game costs on a board nobody touches, on one the mouse keeps moving over,
# and for one digit entered by its key, set against the fill floor of the same display:
# the `quorix` binary on a private Xvfb, pinned to two processors with Mesa's rasteriser
# on two threads, from an autosave of a known puzzle. Each case lets the start-up
# animations settle, then measures the frames shown (swaps counted by the preloaded swap
# counter) and the processor time of the game and of the X server, from /proc. Prints one
# line per case:
#   quiet frames_per_s <f> game_cores <c> xvfb_cores <x>
#   animated frames_per_s <f> game_cores <c> xvfb_cores <x> game_ms_per_frame <m>
#   entry rest_s <t> game_cpu_s <c> xvfb_cpu_s <x> frames <n>
#   floor frames_per_s <f> cpu_ms_per_frame <m> draw_ms <d>
# quiet and animated over SECONDS; entry from the key of the solution's digit, the mouse
# over an empty cell, to the last frame drawn at the display's rate (the board at rest);
# floor the bench_fill_floor program (a clear, one full-window textured quad and a swap a
# frame) over SECONDS, on the same processors and display size.
#   board_frame_cost.sh BUILD_DIR [SECONDS] [QUORIX] [CASES]
# BUILD_DIR gives the swap counter, the puzzle tool, the fill floor and the data; QUORIX (by
# default BUILD_DIR/bin/quorix) is the game measured, so that another build's game can be
# measured beside this one. CASES: "quiet animated entry floor" by default.
# QUORIX_BENCH_CPUS (0,1) and QUORIX_BENCH_XVFB_CPUS (2) choose the processors,
# QUORIX_BENCH_SIZE (1024x768) the size of the game's window and of the fill floor's.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-30}
quorix=$(realpath "${3:-$build/bin/quorix}")
cases=${4:-quiet animated entry floor}
cpus=${QUORIX_BENCH_CPUS:-0,1}
xvfb_cpus=${QUORIX_BENCH_XVFB_CPUS:-2}
size=${QUORIX_BENCH_SIZE:-1024x768}
width=${size%x*} height=${size#*x}
export QUORIX_XVFB_SCREEN=$((width > 1024 ? width : 1024))x$((height > 768 ? height : 768))x24
counter=$build/tests/libquorix_swap_counter.so
# Where the cells lie in the window, from the tests' helper.
export QUORIX_LAYOUT_POINT=${QUORIX_LAYOUT_POINT:-$build/bin/layout_point}
[ -f "$counter" ] || { echo "no swap counter at $counter: build the target quorix_swap_counter" >&2; exit 1; }
[ -x "$QUORIX_LAYOUT_POINT" ] || { echo "no layout helper at $QUORIX_LAYOUT_POINT: build the target layout_point" >&2; exit 1; }
[ -x "$build/bin/bench_fill_floor" ] || { echo "no fill floor in $build/bin: build the target bench_fill_floor" >&2; exit 1; }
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
    xdotool mousemove --window "$window" "$(cell_x $((cell % 9)) "$width")" "$(cell_y $((cell / 9 % 9)) "$height")"
    cell=$((cell + 10))
    sleep 0.2
  done
}

# After the key: polls every fifth of a second until nothing has been drawn faster than at
# rest (10 frames a second) for 3 s (or 20 s passed), and prints the time from the key to
# the last poll that saw more frames, with the processor time used up to that poll. Four
# frames in a poll count as more: 20 a second, below which a slow game is not taken for
# one at rest.
measure_entry() {
  local cell=${empty[0]}
  xdotool mousemove --window "$window" "$(cell_x $((cell % 9)) "$width")" "$(cell_y $((cell / 9)) "$height")"
  sleep 5
  local digit=${solution:cell:1} full_rate_swaps=4 poll_seconds=0.2
  local game0 xvfb0 swaps0 start
  game0=$(cpu_ticks "$game_pid") xvfb0=$(cpu_ticks "$xvfb_pid") swaps0=$(swaps) start=$(date +%s.%N)
  xdotool key "$digit"
  local last=$swaps0 now game=$game0 xvfb=$xvfb0 rest=0 rest_swaps=$swaps0 count elapsed
  while :; do
    sleep "$poll_seconds"
    count=$(swaps) now=$(date +%s.%N)
    elapsed=$(awk -v a="$start" -v b="$now" 'BEGIN { print b - a }')
    if [ $((count - last)) -ge $full_rate_swaps ]; then
      rest=$elapsed rest_swaps=$count game=$(cpu_ticks "$game_pid") xvfb=$(cpu_ticks "$xvfb_pid")
    fi
    last=$count
    awk -v e="$elapsed" -v r="$rest" 'BEGIN { exit !(e - r > 3 || e > 20) }' && break
  done
  echo "entry rest_s $(awk -v r="$rest" 'BEGIN { printf "%.2f", r }')" \
       "game_cpu_s $(cores $((game - game0)) 1) xvfb_cpu_s $(cores $((xvfb - xvfb0)) 1) frames $((rest_swaps - swaps0))"
}

measure_floor() {
  work=
  start_display
  taskset -pc "$xvfb_cpus" "$xvfb_pid" >/dev/null
  LP_NUM_THREADS=2 taskset -c "$cpus" "$build/bin/bench_fill_floor" "$seconds" "$width" "$height" | sed 's/^fill_floor/floor/'
  kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
  xvfb_pid=
}

measure() {
  local what=$1 mover=
  if [ "$what" = floor ]; then measure_floor; return; fi
  start_session "$quorix" "$build/bin"
  taskset -pc "$xvfb_cpus" "$xvfb_pid" >/dev/null
  autosave_generated_puzzle "$build/bin/quorix-puzzle" normal 11 "$game/autosave.qrx"
  : >"$work/swaps"
  (cd "$game" && QUORIX_SWAP_COUNT_FILE=$work/swaps LD_PRELOAD=$counter LP_NUM_THREADS=2 \
     exec taskset -c "$cpus" ./quorix) 2>>"$work/stderr" &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
  [ "$size" = 1024x768 ] || xdotool windowsize --sync "$window" "$width" "$height"
  # Away from the board and the panels, then long enough for every fade to come to rest.
  xdotool mousemove --window "$window" "$(scene_x 2.6 "$width")" "$(scene_y -1.95 "$height")"
  if [ "$what" = animated ]; then keep_mouse_moving & mover=$!; fi
  sleep 8
  if [ "$what" = entry ]; then
    measure_entry
    finish_case
    return
  fi
  local game0 xvfb0 swaps0 start end
  game0=$(cpu_ticks "$game_pid") xvfb0=$(cpu_ticks "$xvfb_pid") swaps0=$(swaps) start=$(date +%s.%N)
  sleep "$seconds"
  local game1 xvfb1 swaps1
  game1=$(cpu_ticks "$game_pid") xvfb1=$(cpu_ticks "$xvfb_pid") swaps1=$(swaps) end=$(date +%s.%N)
  touch "$work/stop"
  [ -z "$mover" ] || wait "$mover"
  local elapsed per_frame=
  elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
  if [ "$what" = animated ]; then
    per_frame=" game_ms_per_frame $(awk -v t=$((game1 - game0)) -v hz="$ticks_per_second" -v n=$((swaps1 - swaps0)) \
      'BEGIN { printf "%.2f", n ? 1000 * t / hz / n : 0 }')"
  fi
  echo "$what frames_per_s $(awk -v n=$((swaps1 - swaps0)) -v s="$elapsed" 'BEGIN { printf "%.1f", n / s }')" \
       "game_cores $(cores $((game1 - game0)) "$elapsed") xvfb_cores $(cores $((xvfb1 - xvfb0)) "$elapsed")$per_frame"
  finish_case
}

# Each case on a server of its own, gone before the next starts.
finish_case() {
  kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
  game_pid= xvfb_pid=
}

for what in $cases; do measure "$what"; done
