#!/usr/bin/env bash
# The Windows game under Wine, started as a player starts it: from a fresh portable folder
# with no autosave and no settings, on a private Xvfb, driven with xdotool; then from an
# autosave of a known puzzle and a stale temporary file, a digit entered by mouse and
# "Quit". Then quorix-puzzle.exe against the Linux build on the same seeds and puzzles.
# Usage: windows_program_test.sh FOLDER LINUX_QUORIX_PUZZLE SEND_CLOSE_REQUEST OUTPUT_DIR
#   FOLDER   the portable folder (quorix.exe, quorix-puzzle.exe and the data folders)
# WINEPREFIX names the Wine prefix to use (made by the caller: making one takes a while).
set -euo pipefail
folder=$(realpath "$1") linux_tool=$(realpath "$2") send_close=$(realpath "$3") output=$(realpath "$4")
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "$0")/game_session.sh"
# Wine's own processes of this prefix end with the test.
trap 'cleanup; wineserver -k 2>/dev/null || true' EXIT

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
(cd "$game" && exec wine quorix.exe) >>"$work/stderr" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
sleep 6
shot() { import -window "$window" "$output/$1.png"; }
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

# Closing the window ends the game with status 0 and writes nothing.
"$send_close" "$window"
wait_game_exit
[ "$game_status" -eq 0 ] || fail "the game ended with status $game_status: $(cat "$work/stderr")"
after=$(snapshot)
[ "$before" = "$after" ] || fail "files changed in the program folder: $(diff <(echo "$before") <(echo "$after") || true)"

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
    local cell=$1 digit=${solution:$1:1} ox oy
    ox=$(awk -v c="$cell" 'BEGIN { print (c % 9) * 0.45 - 1.35 }')
    oy=$(awk -v c="$cell" 'BEGIN { print 2.07 - int(c / 9) * 0.45 }')
    move_to "$(cell_x $((cell % 9)))" "$(cell_y $((cell / 9)))"
    press 1
    [ -z "${2:-}" ] || shot "$2"
    move_to $(button_centre "$ox" "$oy" "$(awk -v d="$digit" 'BEGIN { print 0.02 + 0.15 * ((d - 1) % 3) }')" \
                            "$(awk -v d="$digit" 'BEGIN { print 0.17 + 0.15 * int((d - 1) / 3) }')" 0.16 0.159)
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
    click_at $(button_centre -2.7 2.0 0.05 "$1" 1.2 0.17)
    wait_other_window "$3"
    sleep 1
    screenshot "wine_dialog_$3"  # the whole screen: the dialog is a window of its own
    xdotool type --delay 30 "$(windows_path "$2")"
    sleep 0.5
    xdotool key Return
    wait_other_gone "$3"
    sleep 0.5
  }
  answer_windows_dialog 1.6 "$work/my game" save
  [ -f "$work/my game.qrx" ] || fail "the save dialog wrote no '$work/my game.qrx': $(ls "$work")"
  [ "$(saved_board "$work/my game.qrx")" = "$board" ] || fail "the saved board is not the game's"
  # Another entry, then the saved game back: the next commit shows the saved board.
  enter_digit "${empty[1]}"
  [ "$(saved_board "$game/autosave.qrx")" != "$board" ] || fail "the second entry changed nothing"
  answer_windows_dialog 1.8 "$work/my game.qrx" load
  enter_digit "${empty[2]}"
  [ "$(saved_board "$game/autosave.qrx")" = "$(with_digit "$board" "${empty[2]}")" ] ||
    fail "the loaded board is not the saved one"

  click_at $(button_centre -2.7 2.0 0.05 3.0 1.2 0.17)
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "Quit ended the game with status $game_status"
  [ -f "$game/settings.dat" ] || fail "Quit did not write the settings file"
else
  echo "skipped: digits through the popup, the file dialogs and Quit (cell input and menu commands are not built)"
fi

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
cmp -s <(tr -d '\r' <"$work/wine_solve.err") "$work/linux_solve.err" ||
  fail "solve's messages differ: $(diff "$work/linux_solve.err" <(tr -d '\r' <"$work/wine_solve.err") | head -5)"
echo "windows program test passed"
