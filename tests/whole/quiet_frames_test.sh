#!/usr/bin/env bash
# The game as played beside the game drawing every frame (the tests' switch that stops its
# waits): the same known puzzle, the same mouse, on one private Xvfb. At rest the game as
# played shows few frames yet turns its logo, and at once draws at the display's rate
# again when the mouse moves; and what it shows at rest (the board, a risen hovered piece,
# a lit button, a page) is the same picture, pixel for pixel, as drawing every frame shows,
# but for the logo's angle and the clock, which depend on when the picture was taken.
# Usage: quiet_frames_test.sh QUORIX QUORIX_PUZZLE DATA_DIR SWAP_COUNTER OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") counter=$(realpath "$4") output=$(realpath "$5")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"
autosave_generated_puzzle "$tool" normal 11 "$game/autosave.qrx"
cp -r "$game" "$work/fresh"

# Where nothing can be picked (between the main menu and the board), the centre cell and
# the "Options" button, in window pixels.
away="261 400"
cell="$(cell_x 4) $(cell_y 4)"
options=$(button_centre -2.7 2.0 0.05 2.2 1.2 0.17)
# What moves with time alone: the logo, and the clock's digits in the status text.
logo="60,5 215,180"
clock="150,722 245,750"

swaps() { tr -d ' \n' <"$work/swaps"; }
# frames_in SECONDS: the frames the game shows over that time.
frames_in() { local before; before=$(swaps); sleep "$1"; echo $(($(swaps) - before)); }
shot() { import -window root "$output/quiet_frames_$1.png"; }
# settle SECONDS: waits until the screen holds still, however slowly a loaded machine
# draws, then SECONDS more for what moves too little to see.
settle() { wait_still; sleep "$1"; }
masked() {
  convert "$output/quiet_frames_$1.png" -fill black -draw "rectangle $logo" -draw "rectangle $clock" "$work/$1.masked.png"
}
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# run MODE: plays the same steps on a fresh copy of the program directory and writes the
# screenshots <MODE>_rest, _rest_later, _hover, _glow, _page, and the frame counts
# rest_frames (3 s at rest) and moved_frames (the first second after the mouse moved).
run() {
  local mode=$1 switch=()
  # The tests' switch of the platform layer: its waits for events only look.
  [ "$mode" = every ] && switch=(QUORIX_TEST_NO_WAITING=1)
  rm -rf "$game" && cp -r "$work/fresh" "$game"
  : >"$work/swaps"
  (cd "$game" && exec env "${switch[@]}" QUORIX_SWAP_COUNT_FILE="$work/swaps" LD_PRELOAD="$counter" \
     ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" ./quorix) 2>>"$work/stderr" &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
  xdotool mousemove --window "$window" $away
  # The pieces fade in from the autosave; once the screen looks still, the fades' last
  # steps, too small to see, end within the next seconds.
  settle 3
  rest_frames=$(frames_in 3)
  shot "${mode}_rest"
  sleep 1
  shot "${mode}_rest_later"
  xdotool mousemove --window "$window" $cell
  moved_frames=$(frames_in 1)
  settle 3
  shot "${mode}_hover"
  xdotool mousemove --window "$window" $options
  settle 1
  shot "${mode}_glow"
  xdotool click 1
  settle 1.5
  shot "${mode}_page"
  kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
  game_pid=
  echo "$mode: $rest_frames frames in 3 s at rest, $moved_frames in the second after the mouse moved"
}

run quiet
quiet_rest=$rest_frames quiet_moved=$moved_frames
run every

# Ten frames a second at rest, the logo turning meanwhile; every frame once the mouse moves.
[ "$quiet_rest" -le 33 ] || fail "$quiet_rest frames in 3 s on a board at rest"
[ "$quiet_rest" -ge 10 ] || fail "only $quiet_rest frames in 3 s at rest: the logo stands still"
[ "$quiet_moved" -ge $((2 * quiet_rest / 3)) ] || fail "only $quiet_moved frames in the second after the mouse moved"
crop_logo() { convert "$1" -crop 155x175+60+5 +repage "$2"; }
crop_logo "$output/quiet_frames_quiet_rest.png" "$work/logo1.png"
crop_logo "$output/quiet_frames_quiet_rest_later.png" "$work/logo2.png"
[ "$(differing_pixels "$work/logo1.png" "$work/logo2.png")" -gt 0 ] || fail "the logo did not turn at rest"

for picture in rest hover glow page; do
  masked "quiet_$picture"
  masked "every_$picture"
  n=$(differing_pixels "$work/quiet_$picture.masked.png" "$work/every_$picture.masked.png")
  [ "$n" = 0 ] || fail "$picture: $n pixels differ from the game drawing every frame"
done
# The pictures differ from each other: each step showed something new.
n=$(differing_pixels "$work/quiet_rest.masked.png" "$work/quiet_hover.masked.png")
[ "$n" -gt 1000 ] || fail "the hovered piece did not show ($n pixels changed)"
n=$(differing_pixels "$work/quiet_hover.masked.png" "$work/quiet_page.masked.png")
[ "$n" -gt 10000 ] || fail "the Options page did not open ($n pixels changed)"
echo "quiet frames test passed"
