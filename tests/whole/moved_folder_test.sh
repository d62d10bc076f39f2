#!/usr/bin/env bash
# A portable game folder moved after the game wrote its settings: they name the built-in
# background in the old folder. Started from the new place the game shows the same picture,
# from its own data, and leaves the settings file's bytes alone.
# Usage: moved_folder_test.sh QUORIX SEND_CLOSE_REQUEST PRINT_SETTINGS DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") send_close=$(realpath "$2") print_settings=$(realpath "$3") data=$(realpath "$4")
output=$(realpath "$5")

source "$(dirname "$0")/game_session.sh"
start_session "$quorix" "$data"

start_game
import -window root "$output/moved_folder_before.png"
click_at $(menu_button quit)  # "Quit" writes the settings
wait_game_exit
[ "$game_status" -eq 0 ] || fail "Quit ended the game with status $game_status"
stored=$("$print_settings" "$game/settings.dat" | sed -n 's/^backgroundPath //p') ||
  fail "Quit did not write the settings file"
[ "$stored" = "$game/textures/back1.jpg" ] || fail "the settings name the background $stored"
cp "$game/settings.dat" "$work/settings.before"

mv "$game" "$work/moved"
game=$work/moved
start_game
import -window root "$output/moved_folder_after.png"
"$send_close" "$window"
wait_game_exit
[ "$game_status" -eq 0 ] || fail "the moved game ended with status $game_status: $(cat "$work/stderr")"

difference=$(same_background "$output/moved_folder_before.png" "$output/moved_folder_after.png") ||
  fail "the moved game does not show its background: $difference"
cmp -s "$work/settings.before" "$game/settings.dat" || fail "the settings file changed"
echo "moved folder test passed"
