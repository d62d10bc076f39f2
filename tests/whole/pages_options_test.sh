#!/usr/bin/env bash
# The Options page as a player uses it: a switch flipped, background 3 and number set 2
# chosen, written to the settings file and seen on the board.
# Usage: pages_options_test.sh QUORIX PRINT_SETTINGS DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") print_settings=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/pages_session.sh"

shot 07_options_board

# ---- Options: a switch, background 3, number set 2 -------------------------------------

open_options
shot 08_options
expect_page 07_options_board 08_options -0.6 1.0 2.0 1.85 open
page_button 0.28 0.4 0.7 0.159  # "} Show hints"
wait_until 10 test -e "$settings" || fail "the switch wrote no settings file"
wait_until 10 setting_is showHints 1 ||
  fail "Show hints is not on in the settings file: $("$print_settings" "$settings")"
shot 09_show_hints_on
# Background 3 stands where 4 does not cover it; number set 2 is on top of set 1.
page_button 1.1 1.329 0.1 0.15
wait_until 10 setting_is backgroundPath "$game/textures/back3.jpg" ||
  fail "background 3 is not in the settings file: $(setting backgroundPath)"
page_button 1.0 1.479 0.15 0.15
wait_until 10 setting_is numberSet 1 || fail "number set 2 is not in the settings file"
[ "$(setting showHints)" = 1 ] || fail "Show hints went off again"
shot 10_background3_numbers2
expect_page 07_options_board 10_background3_numbers2 -0.6 1.0 2.0 1.85 open
page_button 0.28 1.7 1.5 0.161  # "OK"
shot 11_options_ok
expect_page 07_options_board 11_options_ok -0.6 1.0 2.0 1.85 closed

# The background behind the strip between the menu and the board turned from the blue of
# picture 1 to the green of picture 3, and the digits on the pieces changed their face.
read -r r g b < <(rgb_mean 07_options_board 256 250 8 350)
[ "$b" -gt $((g + 5)) ] || fail "background 1 is not blue before the change: $r $g $b"
read -r r g b < <(rgb_mean 11_options_ok 256 250 8 350)
[ "$g" -gt $((b + 5)) ] || fail "background 3 does not show: $r $g $b"
changed=$(changed_cells 07_options_board 11_options_ok)
[ "$changed" -ge 15 ] || fail "number set 2 changed only $changed pieces"
echo "options page test passed"
