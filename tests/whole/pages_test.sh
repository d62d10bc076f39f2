#!/usr/bin/env bash
# The option and information pages as a player uses them, on the real game from a fresh
# program directory, on a private Xvfb, driven with xdotool: every page opened and closed
# (with "OK", "Cancel" and a click outside), and none of that writes the settings file.
# Usage: pages_test.sh QUORIX PRINT_SETTINGS DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") print_settings=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/pages_session.sh"

# ---- Every page opens and closes -------------------------------------------------------

shot 01_board
open_instructions
shot 02_instructions
expect_page 01_board 02_instructions -0.8 1.0 2.5 1.5 open
click_at $(button_centre -0.8 1.0 0.5 1.35 1.5 0.161)  # "OK"
shot 03_instructions_ok
expect_page 01_board 03_instructions_ok -0.8 1.0 2.5 1.5 closed

open_about
shot 04_about
expect_page 03_instructions_ok 04_about -0.6 1.1 2.2 1.5 open
park; press 1; release 1  # a click outside the page's buttons
shot 05_about_outside
expect_page 03_instructions_ok 05_about_outside -0.6 1.1 2.2 1.5 closed

open_new_puzzle
shot 06_new_puzzle
expect_page 05_about_outside 06_new_puzzle -0.6 1.0 2.0 1.8 open
page_button 0.28 1.55 1.5 0.161  # "Cancel"
shot 07_new_puzzle_cancel
expect_page 05_about_outside 07_new_puzzle_cancel -0.6 1.0 2.0 1.8 closed
[ ! -e "$settings" ] || fail "opening and closing pages wrote the settings file"
echo "pages test passed"
