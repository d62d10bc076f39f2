#!/usr/bin/env bash
# Installs the build into a temporary prefix, makes the install tree read-only and starts
# the installed game as a desktop launcher would: by name from PATH, in the player's home
# folder. It must show its board with textured pieces and its font (compared with an
# install whose font picture is missing), and write nothing into the tree or the home.
# Usage: installed_game_test.sh BUILD_DIR SEND_CLOSE_REQUEST OUTPUT_DIR
set -euo pipefail
build=$(realpath "$1") send_close=$(realpath "$2") output=$(realpath "$3")

source "$(dirname "$0")/../whole/game_session.sh"
prefix=
trap '[ -n "$prefix" ] && chmod -R u+w "$work" 2>/dev/null; cleanup' EXIT
start_display
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install failed: $(cat "$work/install.log")"

expected=(bin/quorix bin/quorix-puzzle share/quorix/models/piece1.3ds share/quorix/models/logo.3ds
          share/quorix/textures/europe.tga share/quorix/textures/back1.jpg share/quorix/textures/logo_tiles.jpg
          share/quorix/textures/logo_plate.jpg share/quorix/textures/00.jpg share/quorix/textures/91.jpg
          share/quorix/sounds/hit.wav share/applications/com.velmora.Quorix.desktop
          share/metainfo/com.velmora.Quorix.metainfo.xml)
for size in 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/com.velmora.Quorix.png"); done
expected+=(share/man/man6/quorix.6 share/man/man6/quorix-puzzle.6)
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "not installed: $file"; done
[ -x "$prefix/bin/quorix" ] || fail "the game is not executable"
# Nothing but the two programs in bin/, and no autosave or settings anywhere in the tree.
[ "$(ls "$prefix/bin" | tr '\n' ' ')" = "quorix quorix-puzzle " ] || fail "bin/ holds $(ls "$prefix/bin")"
! find "$prefix" -name autosave.qrx -o -name settings.dat | grep -q . || fail "player files were installed"
[ "$("$prefix/bin/quorix-puzzle" generate --count 1 --seed 3 | tr -d '\n' | wc -c)" -eq 81 ] ||
  fail "the installed quorix-puzzle does not generate"

# The same install without its font picture, to tell drawn text from plain quads.
cp -a "$prefix" "$work/nofont"
rm "$work/nofont/share/quorix/textures/europe.tga"
chmod -R a-w "$prefix" "$work/nofont"

# start_installed ROOT NAME: the game of install ROOT started by name from PATH in a fresh
# home folder, a screenshot OUTPUT/NAME.png once it settled, then closed.
start_installed() {
  local home=$work/home-$2
  mkdir -p "$home"
  (cd "$home" && HOME=$home PATH="$1/bin:$PATH" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.local/state" \
     exec quorix) 2>>"$work/stderr" &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Quorix$' | head -n1) || fail "no window"
  wait_still  # the pieces flown in and the panels faded in
  screenshot "$2"
  "$send_close" "$window"
  wait_game_exit
  [ "$game_status" -eq 0 ] || fail "the game ended with status $game_status: $(cat "$work/stderr")"
  # Closing keeps the new puzzle in the autosave of the user's state folder, and writes
  # nothing else: no settings, nothing in the home folder, the current directory.
  [ "$(find "$home" -type f)" = "$home/.local/state/quorix/autosave.qrx" ] ||
    fail "files written in the home folder: $(find "$home" -type f)"
}
start_installed "$prefix" installed_board
start_installed "$work/nofont" installed_board_without_font

# Textured pieces: away from the digit in the middle of each piece, red boxes 0, 4, 8 and
# blue boxes 1, 3, 5.
board=$output/installed_board.png
for cell in "0 0 red" "4 4 red" "8 8 red" "0 4 blue" "4 0 blue" "4 7 blue"; do
  set -- $cell
  read -r r g b < <(pixel "$board" $(( $(cell_x $2) - 25 )) $(( $(cell_y $1) - 25 )))
  if [ "$3" = red ]; then [ "$r" -gt $((b + 20)) ] || fail "cell $1,$2 is not a red piece: $r $g $b"
  else [ "$b" -gt $((r + 20)) ] || fail "cell $1,$2 is not a blue piece: $r $g $b"; fi
done
# The font: the menu buttons' labels differ from those of the game without its font
# picture (the logo above them turns, so it stays out of the crop).
crop="$(( $(scene_x -1.45) - $(scene_x -2.65) ))x$(( $(scene_y -1.0) - $(scene_y 0.75) ))+$(scene_x -2.65)+$(scene_y 0.75)"
convert "$board" -crop "$crop" +repage "$work/menu.png"
convert "$output/installed_board_without_font.png" -crop "$crop" +repage "$work/menu_nofont.png"
differing=$(compare -metric AE -fuzz 15% "$work/menu.png" "$work/menu_nofont.png" null: 2>&1 || true)
[ "${differing%% *}" -gt 2000 ] 2>/dev/null || fail "the menu labels look the same without the font: $differing pixels differ"

# Nothing was written into the install tree.
[ -z "$(find "$prefix" -newer "$work/install.log" -type f)" ] || fail "files written into the install tree"
echo "installed game test passed"
