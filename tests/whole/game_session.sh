# Shared by the whole-program tests: a private Xvfb, a fresh program directory with the
# game and its data, the game started and driven with xdotool, and screenshot pixels.
# Source it, then call start_session QUORIX DATA_DIR; cleanup runs on exit.

work= xvfb_pid= game_pid= game= window=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# start_session QUORIX DATA_DIR: Xvfb on a free display, and $game, a program directory
# with the game and its data but no autosave and no settings.
start_session() {
  work=$(mktemp -d /tmp/quorix-whole-XXXXXX)
  game=$work/game
  mkdir -p "$game"
  cp "$1" "$game/quorix"
  cp -r "$2/models" "$2/textures" "$2/sounds" "$game/"
  start_display
}

# start_display: a private Xvfb on a free display (its screen QUORIX_XVFB_SCREEN, 1024x768x24
# unless set) and the game's environment for it; sets $work when it is not set yet.
start_display() {
  [ -n "$work" ] || work=$(mktemp -d /tmp/quorix-whole-XXXXXX)
  # A free display, chosen by the server itself and announced once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${QUORIX_XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$work/display")
  unset SDL_VIDEODRIVER SDL_AUDIODRIVER
  export SDL_AUDIODRIVER=dummy
  # A lock folder of our own (the test-only override) holds the single-instance lock: a
  # game the user is playing, or this test running in another build tree, must not count
  # as the first.
  export QUORIX_TEST_LOCK_DIRECTORY=$work/locks
  mkdir -m 700 "$QUORIX_TEST_LOCK_DIRECTORY"
  # Per-user folders of our own, should the game choose them.
  export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
}

# limit_game_files: in the game's subshell, caps every file it writes at $game_file_blocks
# KiB when that is set (a full disk), the signal of a write past it ignored.
limit_game_files() {
  [ -n "${game_file_blocks:-}" ] || return 0
  trap '' XFSZ
  ulimit -f "$game_file_blocks"
}

# start_game: starts $game/quorix from its own folder, counting the frames it shows (the
# swap counter named by QUORIX_SWAP_COUNTER, into $work/swaps), and waits for its window,
# then for the pieces to fly in and the panels to fade in. Sets $game_pid and $window.
start_game() {
  local counter=${QUORIX_SWAP_COUNTER:?QUORIX_SWAP_COUNTER names no swap counter}
  : >"$work/swaps"
  (cd "$game" && limit_game_files && exec env QUORIX_SWAP_COUNT_FILE="$work/swaps" LD_PRELOAD="$counter" \
     ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" ./quorix) 2>>"$work/stderr" &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
  wait_still
}

# still_shot FILE: a screenshot without what moves by itself, the main menu's turning logo
# and the playing time, blacked out; where they are in a window at the top left of the
# screen, 1024 x 768 times $window_scale (1 unless set).
still_shot() {
  local logo time
  logo=$(awk -v s="${window_scale:-1}" 'BEGIN { printf "rectangle 0,0 %d,%d", 260 * s - 1, 190 * s - 1 }')
  time=$(awk -v s="${window_scale:-1}" 'BEGIN { printf "rectangle 0,%d %d,%d", 726 * s, 260 * s - 1, 768 * s - 1 }')
  import -window root miff:- | convert miff:- -fill black -draw "$logo" -draw "$time" "$1"
}
# wait_still: waits until the screen holds still (three screenshots 0.3 s apart alike): the
# pieces have flown, spun and faded in, and the panels with them. How long that takes
# depends on how many frames the machine draws, each a step of at most 0.1 s of the game's
# time; a loaded one draws few. Fails after 60 s. The shots are kept uncompressed: encoding
# them as PNG would cost more than taking them.
wait_still() {
  local deadline=$((SECONDS + 60)) alike=0
  still_shot "$work/still_a.miff"
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.3
    still_shot "$work/still_b.miff"
    if [ "$(compare -metric AE -fuzz 1% "$work/still_a.miff" "$work/still_b.miff" null: 2>&1 || true)" = 0 ]; then
      alike=$((alike + 1))
      [ "$alike" -lt 2 ] || return 0
    else
      alike=0
    fi
    mv "$work/still_b.miff" "$work/still_a.miff"
  done
  fail "the screen did not come to rest within 60 s"
}

# wait_game_exit: waits up to 30 s for the game to end (a loaded machine, and the
# sanitizers' leak check at the exit, take their time) and sets $game_status to its exit
# status (not in a subshell: only this shell can wait for the game).
game_status=
wait_game_exit() {
  for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=
}

# Lists the program directory's files with size and time, to see what a step wrote.
snapshot() { (cd "$game" && find . -type f -printf '%p %s %T@\n' | sort); }

# Pixel (x, y) of a screenshot as "r g b".
pixel() { convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:; echo; }
# The background's colours in a 1024 x 768 window of the game, one "r g b" line per spot
# that nothing else covers: above and below the board, and to its right.
background_pixels() { for spot in 600,4 1020,4 1020,764 600,764; do pixel "$1" "${spot%,*}" "${spot#*,}"; done; }
# same_background REFERENCE SHOT: whether SHOT shows the coloured picture of REFERENCE there,
# each channel within 6 (the untextured background is grey); says what differs otherwise.
same_background() {
  local reference shot
  reference=$(background_pixels "$1") shot=$(background_pixels "$2")
  if ! echo "$reference" | awk '$1 != $2 || $2 != $3 { coloured = 1 } END { exit !coloured }'; then
    echo "the reference shows no picture: $(echo $reference)"; return 1
  fi
  paste <(echo "$reference") <(echo "$shot") |
    awk '{ for (i = 1; i <= 3; ++i) if ($i - $(i + 3) > 6 || $(i + 3) - $i > 6) bad = 1 } END { exit bad }' && return 0
  echo "$(echo $shot) instead of $(echo $reference)"; return 1
}
# layout ARGS...: where the game's own layout puts a cell, a menu button or a popup button,
# as "px py" window pixels (tests/whole/layout_point.cpp, named by QUORIX_LAYOUT_POINT).
layout() {
  "${QUORIX_LAYOUT_POINT:?QUORIX_LAYOUT_POINT names no layout_point helper}" "$@" || fail "layout_point $*"
}
# cell_px CELL [WIDTH HEIGHT]: "px py" of cell 0..80's piece in a window of that size (1024
# x 768 unless given), the board's fixed 4:3 projection stretched over it.
cell_px() { layout cell "$1" "${2:-1024}" "${3:-768}"; }
# mark_pixels CELL SHOT: yellow pixels of the pencil marks, top left of the cell's piece in
# screenshot SHOT of a 1024 x 768 window.
mark_pixels() {
  local x y
  read -r x y < <(cell_px "$1")
  convert "$2" -crop 30x26+$((x - 36))+$((y - 42)) +repage \
          -fx '(r > 0.75 && g > 0.75 && b < 0.35) ? 1 : 0' -format '%[fx:int(mean * w * h + 0.5)]' info:
}
# Window pixel of cell (row, col) alone: cell_x COL [WIDTH], cell_y ROW [HEIGHT].
cell_x() { local x y; read -r x y < <(layout cell "$1" "${2:-1024}" 768); echo "$x"; }
cell_y() { local x y; read -r x y < <(layout cell $(($1 * 9)) 1024 "${2:-768}"); echo "$y"; }
# Window pixel of scene point (x, y) in the panels' plane z = 0.
scene_x() { local x y; read -r x y < <(layout scene "$1" 0 "${2:-1024}" 768); echo "$x"; }
scene_y() { local x y; read -r x y < <(layout scene 0 "$1" 1024 "${2:-768}"); echo "$y"; }
# menu_button NAME: "px py" of a main-menu or solver-bar button: new, save, load,
# instructions, options, print, export, about, quit, autofill, solve.
menu_button() { layout button "$1"; }
# popup_button CELL DIGIT: "px py" of the digit's button in the popup over the cell.
popup_button() { layout popup "$1" "$2"; }
# Window pixel of the centre of a button of a page at (originX, originY) whose lower-left
# corner is offset (x, y) and which is WIDTH x HEIGHT: "px py".
button_centre() {
  echo "$(scene_x "$(awk -v o="$1" -v x="$3" -v w="$5" 'BEGIN { print o + x + w / 2 }')")" \
       "$(scene_y "$(awk -v o="$2" -v y="$4" -v h="$6" 'BEGIN { print o - y + h / 2 }')")"
}

# wait_until COMMAND...: polls for up to 30 s until COMMAND succeeds (a commit waits for
# its piece's spin, which a loaded machine draws in fewer frames).
wait_until() {
  local deadline=$((SECONDS + 30))
  until "$@"; do [ "$SECONDS" -lt "$deadline" ] || return 1; sleep 0.1; done
}

# end_of_game_page_shown BEFORE AFTER: whether screenshot AFTER shows the end-of-game page
# where screenshot BEFORE shows none, by the page's "OK" (origin (-0.6, 1.0), button at
# (0.28, 1.35), 1.5 x 0.161); says what it saw there when not.
end_of_game_page_shown() {
  local okx oky r0 g0 b0 r1 g1 b1
  read -r okx oky < <(button_centre -0.6 1.0 0.28 1.35 1.5 0.161)
  read -r r0 g0 b0 < <(pixel "$1" "$okx" "$oky")
  read -r r1 g1 b1 < <(pixel "$2" "$okx" "$oky")
  [ $(( (r1 - r0) * (r1 - r0) + (g1 - g0) * (g1 - g0) + (b1 - b0) * (b1 - b0) )) -gt 300 ] && return 0
  echo "$r0 $g0 $b0 -> $r1 $g1 $b1"
  return 1
}
# expect_end_of_game_page BEFORE AFTER: fails unless end_of_game_page_shown.
expect_end_of_game_page() {
  local seen
  seen=$(end_of_game_page_shown "$1" "$2") || fail "no end-of-game page where its OK button lies: $seen"
}

# answer_file_dialog WHAT PATH: waits for the dialog WHAT (a file dialog the game opened)
# and types PATH over the name it offers (keeps that name when PATH is empty), then Return,
# until it closes: a dialog still busy with its folder may miss the first keys.
answer_file_dialog() {
  wait_other_window "$1"
  for _ in $(seq 5); do
    xdotool windowfocus --sync "$other_window" 2>/dev/null || true
    sleep 0.5
    if [ -n "$2" ]; then
      xdotool key ctrl+a type --delay 30 "$2"
      sleep 0.5
    fi
    xdotool key Return
    for _ in $(seq 30); do
      xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$other_window" || return 0
      sleep 0.1
    done
  done
  fail "the $1 window stayed open"
}

# dismiss_error_box [SHOT]: waits for the game's message box captioned "Error", keeps a
# screenshot OUTPUT/SHOT.png when asked, and presses Return on it until it is gone.
dismiss_error_box() {
  local box
  box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Error$' 2>/dev/null | head -n1) ||
    fail "no error box appeared"
  [ -z "${1:-}" ] || screenshot "$1"
  # Without a window manager nothing focuses the box; it may also take a moment to listen.
  for _ in $(seq 20); do
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    sleep 0.5
    xdotool search --onlyvisible --name '^Error$' 2>/dev/null | grep -qx "$box" || return 0
  done
  fail "the error box stayed open"
}

# read_shown_frames: sets $shown_frames to how many frames the game started by start_game
# has shown so far (without a subshell: wait_frames asks often).
shown_frames=0
read_shown_frames() { read -r shown_frames <"$work/swaps" 2>/dev/null || true; shown_frames=${shown_frames:-0}; }
# wait_frames COUNT: waits until the game has shown COUNT more frames, so that it has taken
# in what was sent before (a frame may have begun before it came), or has stopped drawing
# for what it took in: it ended ("Quit"), or waits in a window of its own (a dialog, a
# message box); fails after 30 s. A game whose frames are not counted (the Windows build
# under Wine) gets a pause of 0.3 s instead.
frames_after_input=3
wait_frames() {
  [ -e "$work/swaps" ] || { sleep 0.3; return 0; }
  local target deadline=$((SECONDS + 30)) polls=0
  read_shown_frames
  target=$((shown_frames + $1))
  until read_shown_frames && [ "$shown_frames" -ge "$target" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game showed no $1 frames within 30 s"
    kill -0 "$game_pid" 2>/dev/null || return 0
    # Asking the server for windows takes a while: only once the frames are late.
    polls=$((polls + 1))
    if [ "$polls" -ge 20 ] && [ $((polls % 10)) = 0 ] && other_window_shown; then return 0; fi
    sleep 0.01
  done
}
# other_window_shown: whether a visible window other than the game's has a name; sets
# $other_window to the first such.
other_window_shown() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$w" != "$window" ] && [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] && { other_window=$w; return 0; }
  done
  return 1
}
# Mouse moves, then a press and a release of button 1 (left) or 3 (right) at (px, py);
# each step waits for a few frames, as a player's hand would.
move_to() { xdotool mousemove --window "$window" "$1" "$2"; wait_frames "$frames_after_input"; }
press() { xdotool mousedown "$1"; wait_frames "$frames_after_input"; }
release() { xdotool mouseup "$1"; wait_frames "$frames_after_input"; }
click_at() { move_to "$1" "$2"; press "${3:-1}"; release "${3:-1}"; }
# keys_to_cell FROM TO: the arrow keys that move the game's selection from cell FROM to
# cell TO, the shortest way round each row and column; from -1, no selection, the first
# arrow selects the centre cell 40.
keys_to_cell() {
  local from=$1 to=$2 columns rows
  if [ "$from" -lt 0 ]; then echo Right; from=40; fi
  columns=$(( (to % 9 - from % 9 + 9) % 9 )) rows=$(( (to / 9 - from / 9 + 9) % 9 ))
  if [ "$columns" -le 4 ]; then repeat_word Right "$columns"; else repeat_word Left $((9 - columns)); fi
  if [ "$rows" -le 4 ]; then repeat_word Down "$rows"; else repeat_word Up $((9 - rows)); fi
}
repeat_word() { for _ in $(seq "$2"); do echo "$1"; done; }
# Presses the keys given, as xdotool names them, into the focused game one after another.
keys() { xdotool key --delay 60 "$@"; }

# Saves a screenshot of the whole screen as OUTPUT/NAME.png.
screenshot() { import -window root "$output/$1.png"; }

# wait_other_window WHAT: sets $other_window to the first visible window that is not the
# game's (a dialog or a message box); wait_other_gone WHAT waits for it to close. Each
# waits up to 30 s: GTK builds its first dialog slowly on a loaded machine.
other_window=
wait_other_window() {
  local deadline=$((SECONDS + 30))
  other_window=
  until other_window_shown; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no $1 window appeared"
    sleep 0.1
  done
}
wait_other_gone() {
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool getwindowname "$other_window" >/dev/null 2>&1 || return 0
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$other_window" || return 0
    sleep 0.1
  done
  fail "the $1 window stayed open"
}
