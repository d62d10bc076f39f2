#!/usr/bin/env bash
# The Windows game under Wine, started as a player starts it: from a fresh portable folder
# with no autosave and no settings, on a private Xvfb, driven with xdotool; then from an
# autosave of a known puzzle and a stale temporary file, a digit entered by mouse and
# "Quit"; then from that folder moved, a game played with the keys (and one on a French
# keyboard), from folders whose Chinese names take many bytes, from folders too deep for its
# files, and on screens scaled to 150 %. Then quorix.exe --history, and quorix-puzzle.exe
# against the Linux build on the same seeds and puzzles.
# Usage: windows_program_test.sh FOLDER LINUX_QUORIX_PUZZLE SEND_CLOSE_REQUEST OUTPUT_DIR
#   FOLDER   the portable folder (quorix.exe, quorix-puzzle.exe and the data folders)
# WINEPREFIX names the Wine prefix to use (made by the caller: making one takes a while).
set -euo pipefail
folder=$(realpath "$1") linux_tool=$(realpath "$2") send_close=$(realpath "$3") output=$(realpath "$4")
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "$0")/game_session.sh"
# The screen scale Wine gives its programs, in dots per inch (96 is 100 %).
set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
dpi_set= small_xvfb_pid=
restore_dpi() {
  [ -z "$dpi_set" ] || wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
  [ -z "$small_xvfb_pid" ] || kill "$small_xvfb_pid" 2>/dev/null || true
}
# Wine's own processes of this prefix end with the test.
trap 'restore_dpi; cleanup; wineserver -k 2>/dev/null || true' EXIT

# A screen larger than the window: Wine draws the frame itself when no window manager runs.
work=$(mktemp -d /tmp/quorix-wine-XXXXXX)
game=$work/game
cp -r "$folder" "$game"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

before=$(snapshot)

# The window's X twin is its client area: screenshots and mouse positions are relative to it.
start_wine_game() {
  (cd "$game" && exec wine quorix.exe) >>"$work/stderr" 2>&1 &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window from $game"
  sleep 6
}
shot() { import -window "$window" "$output/$1.png"; }
# chinese_folder ROOT LIMIT MEASURE: a folder path under ROOT of Chinese names (60
# characters each, each character three bytes of UTF-8 and one UTF-16 unit), the longest
# whose Windows path ("Z:", the folder and a final '\') stays within LIMIT "bytes" of UTF-8
# or "units" of UTF-16, then made exactly that long with ASCII letters. Nothing is made.
chinese_folder() {
  perl -CSA -e '
    my ($root, $limit, $measure) = @ARGV;
    sub size { my $windows = "Z:$_[0]/"; utf8::encode($windows) if $measure eq "bytes"; length $windows }
    my ($path, $count) = ("$root/", 0);
    while (1) {
      my $longer = $path . ($count > 0 && $count % 60 == 0 ? "/" : "") . "\x{6570}";
      last if size($longer) > $limit;
      ($path, $count) = ($longer, $count + 1);
    }
    $path .= "a" while size("${path}a") <= $limit;
    print $path' "$@"
}
# The window's client area as "left top width height" on the screen.
client_geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
start_wine_game
shot wine_board
colours=$(convert "$output/wine_board.png" -format %k info:)
[ "$colours" -ge 200 ] || fail "the board shows only $colours colours"
for cell in "0 0 red" "4 4 red" "8 8 red" "0 4 blue" "4 0 blue" "4 7 blue"; do
  set -- $cell
  read -r r g b < <(pixel "$output/wine_board.png" $(( $(cell_x $2) - 25 )) $(( $(cell_y $1) - 25 )))
  if [ "$3" = red ]; then [ "$r" -gt $((b + 20)) ] || fail "cell $1,$2 is not a red piece: $r $g $b"
  else [ "$b" -gt $((r + 20)) ] || fail "cell $1,$2 is not a blue piece: $r $g $b"; fi
done

# The piece under the mouse lights up white.
hx=$(cell_x 4) hy=$(cell_y 4)
read -r r g b < <(pixel "$output/wine_board.png" $((hx - 25)) $((hy - 25)))
[ "$b" -lt 235 ] || fail "the centre piece is white before the hover: $r $g $b"
xdotool mousemove --window "$window" "$hx" "$hy"
sleep 2
shot wine_hover
read -r r g b < <(pixel "$output/wine_hover.png" $((hx - 25)) $((hy - 25)))
[ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || fail "no hover on the centre piece: $r $g $b"

# A second start ends at once, without a window of its own.
start=$(date +%s%N)
(cd "$game" && timeout 20 wine quorix.exe >/dev/null 2>&1) && second=0 || second=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$second" -ne 124 ] || fail "the second instance kept running"
[ "$second" -ne 0 ] || fail "the second instance ended with status 0"
[ "$elapsed_ms" -lt 5000 ] || fail "the second instance took $elapsed_ms ms to end"
[ "$(xdotool search --name '^Quorix$' | wc -l)" -eq 1 ] || fail "a second window appeared"

# Closing the window ends the game with status 0, the new puzzle kept in the autosave,
# and writes nothing else (no settings).
"$send_close" "$window"
wait_game_exit
[ "$game_status" -eq 0 ] || fail "the game ended with status $game_status: $(cat "$work/stderr")"
after=$(snapshot)
changed=$(diff <(echo "$before") <(echo "$after") | grep '^>' | awk '{ print $2 }' | sort -u || true)
[ "$changed" = "./autosave.qrx" ] || fail "files changed in the program folder: $changed"

# Digits through the number popup reach the autosave, a game is saved and loaded through
# the Windows file dialogs, and "Quit" ends with status 0. All need cell input and the menu
# commands; the saved-puzzle and dialog helpers come with them.
if [ -f "$(dirname "$0")/saved_puzzle.sh" ] && declare -F wait_other_window >/dev/null; then
  source "$(dirname "$0")/saved_puzzle.sh"
  autosave_generated_puzzle "$linux_tool" hard 7 "$game/autosave.qrx"
  # A temporary file that a writer which no longer runs left beside the settings goes at
  # the start (no process has a pid this large); a name beyond the pattern stays.
  stale=$game/settings.dat.tmp4000000000-1
  : >"$stale"
  : >"$stale.bak"
  (cd "$game" && exec wine quorix.exe) >>"$work/stderr" 2>&1 &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window for the game"
  sleep 6
  [ ! -e "$stale" ] || fail "the stale temporary file was not removed at the start"
  [ -e "$stale.bak" ] || fail "a file beyond the temporary name pattern was removed"
  rm "$stale.bak"
  # Enters the solution digit of cell `cell` through its number popup, whose buttons stand
  # in rows of three, 1 to 9 from the bottom, and waits for the commit.
  enter_digit() {
    local cell=$1
    move_to $(cell_px "$cell")
    press 1
    [ -z "${2:-}" ] || shot "$2"
    move_to $(popup_button "$cell" "${solution:$cell:1}")
    release 1
    sleep 2
  }
  with_digit() { echo "${1:0:$2}${solution:$2:1}${1:$(($2 + 1))}"; }
  enter_digit "${empty[0]}" wine_number_popup
  shot wine_digit_entered
  [ "$(saved_digit "$game/autosave.qrx" "${empty[0]}")" -eq "${solution:${empty[0]}:1}" ] ||
    fail "cell ${empty[0]} holds $(saved_digit "$game/autosave.qrx" "${empty[0]}") in the autosave"
  board=$(saved_board "$game/autosave.qrx")

  # "Save Puzzle" and "Load Puzzle" through the Windows dialogs, typed into as a player
  # types: a name without its extension gets ".qrx". Wine names the Unix root Z:.
  windows_path() { echo "Z:$1" | tr '/' '\\'; }
  answer_windows_dialog() {
    click_at $(menu_button "$1")
    wait_other_window "$3"
    sleep 1
    screenshot "wine_dialog_$3"  # the whole screen: the dialog is a window of its own
    xdotool type --delay 30 "$(windows_path "$2")"
    sleep 0.5
    xdotool key Return
    wait_other_gone "$3"
    sleep 0.5
  }
  answer_windows_dialog save "$work/my game" save
  [ -f "$work/my game.qrx" ] || fail "the save dialog wrote no '$work/my game.qrx': $(ls "$work")"
  [ "$(saved_board "$work/my game.qrx")" = "$board" ] || fail "the saved board is not the game's"
  # Another entry, then the saved game back: the next commit shows the saved board.
  enter_digit "${empty[1]}"
  [ "$(saved_board "$game/autosave.qrx")" != "$board" ] || fail "the second entry changed nothing"
  answer_windows_dialog load "$work/my game.qrx" load
  enter_digit "${empty[2]}"
  [ "$(saved_board "$game/autosave.qrx")" = "$(with_digit "$board" "${empty[2]}")" ] ||
    fail "the loaded board is not the saved one"

  click_at $(menu_button quit)
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "Quit ended the game with status $game_status"
  [ -f "$game/settings.dat" ] || fail "Quit did not write the settings file"

  # The folder moved: its settings name the first built-in background in the old folder.
  # The game shows the same picture from its own data and keeps the settings' bytes.
  cp "$game/settings.dat" "$work/settings.before"
  mv "$game" "$work/moved"
  game=$work/moved
  start_wine_game
  shot wine_moved_folder
  "$send_close" "$window"
  wait_game_exit
  difference=$(same_background "$output/wine_board.png" "$output/wine_moved_folder.png") ||
    fail "the moved game does not show its background: $difference"
  cmp -s "$work/settings.before" "$game/settings.dat" || fail "the moved game changed its settings file"

  # The keys, as Windows hands them to the window: a resumed game, the mouse off the
  # board; the arrows select a cell, a wrong digit goes in and Delete takes it out, undo
  # and redo walk back and forth (the autosave as it was but for the clock), the right
  # digit goes in, and Ctrl+Q ends the game.
  autosave=$game/autosave.qrx
  autosave_generated_puzzle "$linux_tool" easy 5 "$autosave"
  start_wine_game
  xdotool mousemove --window "$window" 1012 4
  xdotool windowfocus --sync "$window"
  sleep 1
  cell=${empty[0]} right=${solution:${empty[0]}:1}
  wrong=$((right % 9 + 1))
  autosave_digit_is() { [ "$(saved_digit "$autosave" "$cell")" -eq "$1" ]; }
  expect_cell() { wait_until autosave_digit_is "$1" || fail "$2: cell $cell holds $(saved_digit "$autosave" "$cell"), not $1"; }
  keys $(keys_to_cell -1 "$cell") "$wrong"
  expect_cell "$wrong" "the wrong digit"
  with_wrong=$(saved_without_clock "$autosave")
  shot wine_keyboard_wrong_digit
  keys Delete
  expect_cell 0 "Delete"
  deleted=$(saved_without_clock "$autosave")
  for case in "ctrl+z $wrong $with_wrong" "ctrl+z 0 $deleted" "ctrl+y $wrong $with_wrong"; do
    set -- $case
    keys "$1"
    expect_cell "$2" "$1"
    [ "$(saved_without_clock "$autosave")" = "$3" ] || fail "$1 left another autosave than the board's before"
  done
  keys Delete "$right"
  expect_cell "$right" "the right digit"
  keys ctrl+q
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "Ctrl+Q ended the game with status $game_status"

  # A French keyboard, whose main row types digits only with Shift, as Wine reads it from
  # the X server when it starts: Ctrl and the key of a digit pencil it, Shift with it
  # enters it; the keypad without Num Lock (Xvfb starts with it off) selects with its
  # arrows and empties with its Delete.
  autosave_generated_puzzle "$linux_tool" easy 5 "$autosave"
  setxkbmap fr
  start_wine_game
  xdotool mousemove --window "$window" 1012 4
  xdotool windowfocus --sync "$window"
  sleep 1
  french_key() { local row=(agrave ampersand eacute quotedbl apostrophe parenleft minus egrave underscore ccedilla); echo "${row[$1]}"; }
  cell=${empty[0]} marked=${empty[1]}
  mark=${solution:$marked:1} wrong=$((${solution:$cell:1} % 9 + 1))
  keys $(keys_to_cell -1 "$marked" | sed 's/^/KP_/') "ctrl+$(french_key "$mark")"
  keys $(keys_to_cell "$marked" "$cell" | sed 's/^/KP_/') "shift+$(french_key "$wrong")"
  expect_cell "$wrong" "Shift and the key of $wrong on a French keyboard"
  [ "$(saved_mark "$autosave" "$marked" "$mark")" -eq 1 ] || fail "Ctrl and the key of $mark pencilled nothing on a French keyboard"
  keys KP_Delete
  expect_cell 0 "the keypad's Delete"
  keys ctrl+q
  wait_game_exit
  setxkbmap us

  # Portable folders whose paths take many bytes of UTF-8 but stay below MAX_PATH: one of
  # 592 bytes, and the deepest that still takes the files (224 UTF-16 units with the final
  # '\', and the 35 of the longest temporary name). The game resumes the autosave there,
  # shows its built-in background, writes an entry to the autosave, and "Quit" writes the
  # settings beside it, not in %APPDATA%.
  appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")/Quorix
  for limit in "592 bytes" "224 units"; do
    rm -rf "$appdata"
    game=$(chinese_folder "$work/wide" $limit)
    mkdir -p "$(dirname "$game")"
    cp -r "$folder" "$game"
    autosave=$game/autosave.qrx
    autosave_generated_puzzle "$linux_tool" easy 3 "$autosave"
    start_wine_game
    shot "wine_folder_of_${limit// /_}"
    difference=$(same_background "$output/wine_board.png" "$output/wine_folder_of_${limit// /_}.png") ||
      fail "the game in the folder of $limit does not show its background: $difference"
    xdotool mousemove --window "$window" 1012 4
    xdotool windowfocus --sync "$window"
    sleep 1
    cell=${empty[0]} right=${solution:${empty[0]}:1}
    keys $(keys_to_cell -1 "$cell") "$right"
    expect_cell "$right" "the entry in the folder of $limit"
    click_at $(menu_button quit)
    wait_game_exit
    [ "$game_status" -eq 0 ] || fail "Quit in the folder of $limit ended the game with status $game_status"
    [ -f "$game/settings.dat" ] || fail "Quit in the folder of $limit wrote no settings beside the program"
    [ ! -e "$appdata" ] || fail "the game in the folder of $limit wrote to $appdata: $(ls "$appdata")"
    echo "portable folder of $limit: $(printf 'Z:%s/' "$game" | wc -c) bytes, files beside the program"
  done
else
  echo "skipped: digits through the popup and the keys, the file dialogs and Quit (cell input and menu commands are not built)"
fi

# Program folders so deep that the temporary name of the autosave or the settings would
# pass MAX_PATH, where Windows fails every write: the game keeps its files in
# %APPDATA%\Quorix\ instead. (Wine itself takes longer paths; the game holds to Windows'.)
# One of 232 ASCII characters, one of Chinese names whose 780 bytes of UTF-8 just fit the
# game's path buffers, and one too long for them.
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")/Quorix
for deep in "$work/deep/$(printf '%*s' $((230 - ${#work} - 6)) '' | tr ' ' d)" \
            "$(chinese_folder "$work/deeper" 780 bytes)" "$(chinese_folder "$work/deepest" 900 bytes)"; do
  rm -rf "$appdata"
  mkdir -p "$(dirname "$deep")"
  cp -r "$folder" "$deep"
  game=$deep
  what="the folder of $(printf 'Z:%s/' "$deep" | wc -c) bytes"
  start_wine_game
  click_at $(menu_button quit)
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "Quit in $what ended the game with status $game_status"
  [ ! -e "$deep/settings.dat" ] || fail "the settings file was written in $what, too deep for its temporary file"
  [ -f "$appdata/settings.dat" ] || fail "Quit in $what wrote no $appdata/settings.dat"
done
rm -rf "$appdata"

# A screen scaled to 150 %: the window's client area is 1024 x 768 at that scale, 4:3,
# within the work area, and the mouse still finds the cells. Wine has one scale for all
# its monitors and never changes it while a program runs, so a move to a monitor of
# another scale is not seen here; nor is the blur Windows gives a program that does not
# declare its scale, since Wine does not stretch such windows.
dpi_set=1
set_dpi 144
game=$work/scaled
cp -r "$folder" "$game"
start_wine_game
read -r left top width height < <(client_geometry)
[ $((width * 3)) -eq $((height * 4)) ] || fail "the scaled client area is ${width} x ${height}, not 4:3"
[ "$width" -gt 1024 ] || fail "the client area is ${width} x ${height} at 150 %, not scaled"
[ $((left + width)) -le 1280 ] && [ $((top + height)) -le 1024 ] ||
  fail "the scaled window passes the 1280 x 1024 screen: ${width} x ${height} at $left,$top"
echo "150 % on 1280 x 1024: client area ${width} x ${height} at $left,$top"
hx=$(cell_x 4 "$width") hy=$(cell_y 4 "$height")
xdotool mousemove --window "$window" "$hx" "$hy"
sleep 2
shot wine_scaled_hover
read -r r g b < <(pixel "$output/wine_scaled_hover.png" $((hx - 25 * width / 1024)) $((hy - 25 * width / 1024)))
[ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || fail "no hover on the centre piece at 150 %: $r $g $b"
"$send_close" "$window"
wait_game_exit

# 1366 x 768 at 150 % with a taskbar 60 pixels high: the window shrinks, still 4:3, so
# that the solver bar stays above the taskbar. Wine takes the work area from the screen's
# _NET_WORKAREA, which a desktop's panel would set.
wineserver -k 2>/dev/null || true
wineserver --wait
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/small_display" 2>/dev/null &
small_xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/small_display" ] && break; sleep 0.1; done
[ -s "$work/small_display" ] || fail "the 1366 x 768 Xvfb did not start"
large_display=$DISPLAY
export DISPLAY=:$(head -n1 "$work/small_display")
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1366, 708"
start_wine_game
read -r left top width height < <(client_geometry)
shot wine_scaled_1366x768
"$send_close" "$window"
wait_game_exit
[ $((width * 3)) -eq $((height * 4)) ] || fail "the client area on 1366 x 768 is ${width} x ${height}, not 4:3"
[ $((left + width)) -le 1366 ] && [ $((top + height)) -le 708 ] ||
  fail "the window passes the work area of 1366 x 708: ${width} x ${height} at $left,$top"
echo "150 % on 1366 x 768 with a taskbar: client area ${width} x ${height} at $left,$top"
wineserver -k 2>/dev/null || true
wineserver --wait
restore_dpi
dpi_set= small_xvfb_pid=
export DISPLAY=$large_display

# quorix.exe --history prints the portable folder's history without a window, in the bytes
# the Linux build prints: the header alone without a file; the records in LF lines, without
# a line cut short; an error and status 1 for a file that is not a history, left as it is.
header="ended,type,difficulty,rating,seconds,solved_by,hints,undos,givens"
record="2027-01-05T23:41:07+01:00,rotational,hard,moderate,754,player,2,17,$(printf '%81s' '' | tr ' ' '.')"
history_status=0
[ "$(cd "$game" && DISPLAY= wine quorix.exe --history)" = "$header" ] || fail "--history without a file differs"
printf '%s\r\n%s\r\n%s' "$header" "$record" "${record:0:30}" >"$game/history.csv"
(cd "$game" && DISPLAY= wine quorix.exe --history) >"$work/history.out" || history_status=$?
[ "$history_status" -eq 0 ] || fail "--history ended with $history_status"
cmp -s "$work/history.out" <(printf '%s\n%s\n' "$header" "$record") || fail "--history printed: $(od -c "$work/history.out" | head -5)"
printf 'name,score\n' >"$game/history.csv"
history_status=0
(cd "$game" && DISPLAY= wine quorix.exe --history) >"$work/history.out" 2>"$work/history.err" || history_status=$?
[ "$history_status" -eq 1 ] && [ ! -s "$work/history.out" ] && grep -q "cannot be read" "$work/history.err" ||
  fail "--history of a foreign file ended with $history_status: $(cat "$work/history.err")"
[ "$(cat "$game/history.csv")" = "name,score" ] || fail "--history changed the foreign file"
rm "$game/history.csv"

# quorix-puzzle.exe prints what the Linux build prints, byte for byte: its streams are
# binary, so its lines end in LF alone.
windows_tool() { (cd "$game" && wine quorix-puzzle.exe "$@"); }
windows_tool generate --seed 7 --count 20 >"$output/wine_generate.txt"
"$linux_tool" generate --seed 7 --count 20 >"$output/linux_generate.txt"
[ "$(wc -l <"$output/linux_generate.txt")" -eq 20 ] || fail "the Linux tool did not print 20 puzzles"
cmp -s "$output/wine_generate.txt" "$output/linux_generate.txt" ||
  fail "generate differs: $(diff "$output/linux_generate.txt" "$output/wine_generate.txt" | head -5)"
for options in "--type central --difficulty hard --seed 11 --count 3" "--type custom --count 1"; do
  # shellcheck disable=SC2086
  [ "$(windows_tool generate $options)" = "$("$linux_tool" generate $options)" ] || fail "generate $options differs"
done

# solve: the generated puzzles, a line of one Ctrl-Z byte (a text-mode read would end
# there), an empty board (many) ending in CR LF, a contradiction (none) and a line that is
# no puzzle (error, status 1), answered alike.
{
  head -n 10 "$output/linux_generate.txt"
  printf '\032\n'
  tail -n 10 "$output/linux_generate.txt"
  printf '%81s\r\n' '' | tr ' ' '.'
  printf '11%79s\n' '' | tr ' ' '.'
  echo "not a puzzle"
} >"$work/solve.in"
wine_status=0 linux_status=0
(cd "$game" && wine quorix-puzzle.exe solve) <"$work/solve.in" 2>"$work/wine_solve.err" >"$output/wine_solve.txt" ||
  wine_status=$?
"$linux_tool" solve <"$work/solve.in" >"$output/linux_solve.txt" 2>"$work/linux_solve.err" || linux_status=$?
cmp -s "$output/wine_solve.txt" "$output/linux_solve.txt" ||
  fail "solve differs: $(diff "$output/linux_solve.txt" "$output/wine_solve.txt" | head -5)"
[ "$(grep -c '^unique ' "$output/wine_solve.txt")" -eq 20 ] || fail "the generated puzzles are not all unique"
[ "$(sed -n 11p "$output/wine_solve.txt")" = error ] || fail "the Ctrl-Z line is not answered as an error"
[ "$linux_status" -eq 1 ] || fail "the Linux tool ended with $linux_status on a bad line"
[ "$wine_status" -eq 1 ] || fail "quorix-puzzle.exe ended with $wine_status on bad lines"
cmp -s "$work/wine_solve.err" "$work/linux_solve.err" ||
  fail "solve's messages differ: $(diff "$work/linux_solve.err" "$work/wine_solve.err" | od -c | head -5)"
# rate, hint and explain on the same lines: the same answers, messages and status.
for command in rate hint explain; do
  wine_status=0 linux_status=0
  (cd "$game" && wine quorix-puzzle.exe "$command") <"$work/solve.in" 2>"$work/wine_$command.err" \
    >"$output/wine_$command.txt" || wine_status=$?
  "$linux_tool" "$command" <"$work/solve.in" >"$output/linux_$command.txt" 2>"$work/linux_$command.err" ||
    linux_status=$?
  cmp -s "$output/wine_$command.txt" "$output/linux_$command.txt" ||
    fail "$command differs: $(diff "$output/linux_$command.txt" "$output/wine_$command.txt" | head -5)"
  [ "$wine_status" -eq 1 ] && [ "$linux_status" -eq 1 ] ||
    fail "$command ended with $wine_status under Wine and $linux_status on Linux on bad lines"
  cmp -s "$work/wine_$command.err" "$work/linux_solve.err" ||
    fail "$command's messages differ from solve's: $(diff "$work/linux_solve.err" "$work/wine_$command.err" | od -c | head -5)"
done
[ "$(grep -c ' ' "$output/wine_rate.txt")" -eq 20 ] || fail "the generated puzzles are not all rated"
# A bad option's value comes back in the usage message as the bytes it was given, UTF-8,
# and the message's lines end in LF alone, as on Linux.
wine_status=0 linux_status=0
(cd "$game" && LC_ALL=C.UTF-8 wine quorix-puzzle.exe generate --type "äö数") 2>"$work/wine_usage.err" || wine_status=$?
"$linux_tool" generate --type "äö数" 2>"$work/linux_usage.err" || linux_status=$?
grep -q "äö数" "$work/linux_usage.err" || fail "the Linux tool does not echo the bad value"
[ "$wine_status" -eq "$linux_status" ] || fail "a bad option ended with $wine_status under Wine, $linux_status on Linux"
cmp -s "$work/wine_usage.err" "$work/linux_usage.err" ||
  fail "the usage messages differ: $(diff "$work/linux_usage.err" "$work/wine_usage.err" | od -c | head -5)"
echo "windows program test passed"
