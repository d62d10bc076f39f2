#!/usr/bin/env bash
# The option and information pages as a player uses them, on the real game from a fresh
# program directory, on a private Xvfb, driven with xdotool: every page opened and closed
# (with "OK", "Cancel" and a click outside), a switch flipped, background 3 and number
# set 2 chosen and seen, a rotational hard puzzle and a custom puzzle generated and
# played into. Screenshots of each step are kept in the output folder.
# Usage: pages_test.sh QUORIX PRINT_SETTINGS DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") print_settings=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")

source "$(dirname "$0")/game_session.sh"
start_session "$quorix" "$data"

settings=$game/settings.dat
autosave=$game/autosave.qrx

# ---- Helpers ---------------------------------------------------------------------------

# The mouse rests on the background above the board, where it hovers nothing.
park() { move_to 1012 4; }
# shot NAME: parks the mouse, waits for the screen to settle, and saves pages_NAME.png.
shot() { park; wait_still; screenshot "pages_$1"; }
png() { echo "$output/pages_$1.png"; }
# Mean grey level (0..255) of the rectangle from scene (x0, y0) to (x1, y1) in shot NAME.
scene_mean() {
  local px0 py0 px1 py1
  px0=$(scene_x "$2") py0=$(scene_y "$3") px1=$(scene_x "$4") py1=$(scene_y "$5")
  convert "$(png "$1")" -crop "$((px1 - px0))x$((py1 - py0))+$px0+$py0" +repage -colorspace gray \
    -format '%[fx:int(255*mean)]' info:
}
# page_mean NAME OX OY W H: the mean grey level inside a page's rectangle, kept 0.1 away
# from its rounded border.
page_mean() {
  scene_mean "$1" "$(awk -v o="$2" 'BEGIN { print o + 0.1 }')" "$(awk -v o="$3" 'BEGIN { print o - 0.1 }')" \
    "$(awk -v o="$2" -v w="$4" 'BEGIN { print o + w - 0.1 }')" "$(awk -v o="$3" -v h="$5" 'BEGIN { print o - h + 0.1 }')"
}
# expect_page BEFORE NOW OX OY W H open|closed: the page's translucent black darkens what
# lies behind it to about 0.4 while it is open; once closed the place is as bright as
# before it opened.
expect_page() {
  local before now
  before=$(page_mean "$1" "$3" "$4" "$5" "$6") now=$(page_mean "$2" "$3" "$4" "$5" "$6")
  if [ "$7" = open ]; then
    [ $((now * 4)) -lt $((before * 3)) ] || fail "$2: no page over the board (mean $now, before $before)"
  else
    [ $((now * 10)) -ge $((before * 9)) ] || fail "$2: the page is still there (mean $now, before $before)"
  fi
}
# The main menu's buttons by name.
menu() { click_at $(menu_button "$1"); }
open_new_puzzle() { menu new; }
open_instructions() { menu instructions; }
open_options() { menu options; }
open_about() { menu about; }
# A button of the New Puzzle or Options page (both at (-0.6, 1.0)).
page_button() { click_at $(button_centre -0.6 1.0 "$1" "$2" "$3" "$4"); }
setting() { "$print_settings" "$settings" | awk -v f="$1" '$1 == f { sub(/^[^ ]+ /, ""); print }'; }
# setting_is FIELD VALUE: the settings file holds VALUE in FIELD.
setting_is() { [ -e "$settings" ] && [ "$(setting "$1")" = "$2" ]; }
# settings_hold TYPE DIFFICULTY: the settings file names that puzzle type and difficulty.
settings_hold() { [ "$(setting symmetryType)" = "$1" ] && [ "$(setting difficulty)" = "$2" ]; }
# wait_until SECONDS COMMAND...: polls COMMAND every 0.2 s until it succeeds; false when
# it has not within SECONDS (a loaded machine draws fewer frames, and the spins take longer;
# it also handles a click later).
wait_until() {
  local tries=$(($1 * 5)); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.2; done
  return 1
}
# enter ROW COL DIGIT: holds the left button on the cell and releases it on the digit of
# the number popup over it; the spin commits the digit a moment later.
enter() {
  local cell=$(($1 * 9 + $2)) d=$3
  move_to "$(cell_x "$2")" "$(cell_y "$1")"
  press 1
  move_to $(popup_button "$cell" "$d")
  release 1
  park
}
# rgb_mean NAME X Y W H: the mean "r g b" (0..255) of a pixel rectangle of shot NAME.
rgb_mean() {
  convert "$(png "$1")" -crop "$4x$5+$2+$3" +repage -scale 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
  echo
}
# changed_cells BEFORE AFTER: how many cells' middles differ between two shots.
changed_cells() {
  convert "$(png "$1")" "$(png "$2")" -compose difference -composite -colorspace gray "$work/difference.png"
  local count=0 row col mean
  for row in $(seq 0 8); do
    for col in $(seq 0 8); do
      mean=$(convert "$work/difference.png" -crop "24x24+$(( $(cell_x "$col") - 12 ))+$(( $(cell_y "$row") - 12 ))" \
             +repage -format '%[fx:int(255*mean)]' info:)
      if [ "$mean" -gt 8 ]; then count=$((count + 1)); fi
    done
  done
  echo "$count"
}
# The saved puzzle's fields: the 81 shown digits and the 81 given flags, one per line.
saved_digits() { od -An -v -tu4 -N324 "$autosave" | tr -s ' ' '\n' | sed '/^$/d'; }
saved_givens() { od -An -v -tu1 -j324 -N81 "$autosave" | tr -s ' ' '\n' | sed '/^$/d'; }
# saved_holds ROW COL DIGIT: whether the autosave shows DIGIT in that cell.
saved_holds() { [ -e "$autosave" ] && [ "$(saved_digits | sed -n "$(($1 * 9 + $2 + 1))p")" = "$3" ]; }

start_game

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

# ---- Options: a switch, background 3, number set 2 -------------------------------------

open_options
shot 08_options
expect_page 07_new_puzzle_cancel 08_options -0.6 1.0 2.0 1.85 open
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
expect_page 07_new_puzzle_cancel 10_background3_numbers2 -0.6 1.0 2.0 1.85 open
page_button 0.28 1.7 1.5 0.161  # "OK"
shot 11_options_ok
expect_page 07_new_puzzle_cancel 11_options_ok -0.6 1.0 2.0 1.85 closed

# The background behind the strip between the menu and the board turned from the blue of
# picture 1 to the green of picture 3, and the digits on the pieces changed their face.
read -r r g b < <(rgb_mean 07_new_puzzle_cancel 256 250 8 350)
[ "$b" -gt $((g + 5)) ] || fail "background 1 is not blue before the change: $r $g $b"
read -r r g b < <(rgb_mean 11_options_ok 256 250 8 350)
[ "$g" -gt $((b + 5)) ] || fail "background 3 does not show: $r $g $b"
changed=$(changed_cells 07_new_puzzle_cancel 11_options_ok)
[ "$changed" -ge 15 ] || fail "number set 2 changed only $changed pieces"

# ---- A rotational hard puzzle ----------------------------------------------------------

givens_before=$(saved_givens | md5sum)
open_new_puzzle
page_button 1.3 0.5 0.5 0.155    # "Harder"
page_button 1.15 0.8 0.6 0.155   # "Rotational"
shot 12_rotational_hard_chosen
page_button 0.28 1.35 1.5 0.161  # "Generate"
# Generation runs inside the click and writes the settings when it is done: slower under
# the sanitizers, so wait for it.
wait_until 30 settings_hold 1 2 ||
  fail "Generate did not write the chosen type and difficulty: $("$print_settings" "$settings")"
shot 13_rotational_hard  # once the new pieces have flown in
expect_page 11_options_ok 13_rotational_hard -0.6 1.0 2.0 1.8 closed
# The new puzzle reaches the autosave within a few seconds, with no entry.
new_givens_saved() { [ "$(saved_givens | md5sum)" != "$givens_before" ]; }
wait_until 10 new_givens_saved || fail "Generate's puzzle did not reach the autosave"
# One entry writes the autosave; a given opens no popup, so try cells until one is empty.
for cell in 0 1 9 2 10 18 3 11 19 27; do
  enter $((cell / 9)) $((cell % 9)) 1
  wait_until 10 saved_holds $((cell / 9)) $((cell % 9)) 1 && break
done
saved_holds $((cell / 9)) $((cell % 9)) 1 || fail "no entry was committed"
shot 14_rotational_entry
mapfile -t givens < <(saved_givens)
mapfile -t digits < <(saved_digits)
count=0
for row in $(seq 0 8); do
  for col in $(seq 0 8); do
    g=${givens[$((row * 9 + col))]}
    count=$((count + g))
    # A quarter turn about the centre takes (row, col) to (col, 8 - row).
    [ "$g" = "${givens[$((col * 9 + 8 - row))]}" ] || fail "givens not rotational at $row,$col"
  done
done
[ "$count" -ge 18 ] && [ "$count" -le 26 ] || fail "a hard rotational puzzle with $count givens"
[ "${givens[$cell]}" = 0 ] || fail "the entry went into given $cell"

# ---- A custom puzzle: four digits leave many solutions ---------------------------------

open_new_puzzle
page_button 1.15 1.1 0.6 0.155   # "Custom puzzle"
page_button 0.28 1.35 1.5 0.161  # "Generate"
wait_until 30 settings_hold 5 2 || fail "Generate did not write the custom type"
shot 15_custom
for entry in "0 0 1" "0 4 2" "4 0 3" "8 8 4"; do
  enter $entry
  wait_until 30 saved_holds $entry || fail "the entry $entry was not committed"
done
shot 16_custom_four_digits
mapfile -t givens < <(saved_givens)
mapfile -t digits < <(saved_digits)
for entry in "0 0 1" "0 4 2" "4 0 3" "8 8 4"; do
  set -- $entry
  [ "${digits[$(($1 * 9 + $2))]}" = "$3" ] || fail "cell $1,$2 does not hold $3"
done
[ "$(printf '%s' "${givens[*]}" | tr -d ' 0')" = "" ] || fail "a custom puzzle with givens"
[ "$(printf '%s\n' "${digits[@]}" | grep -vc '^0$')" = 4 ] || fail "not exactly four digits on the board"
# The status label's second line, one glyph cell (8 x 0.0062 wide) per character from
# scene x -2.66, between y -1.8492 and -1.75: which cells hold ink spells the spaces of
# "Many solutions exist." (4 and 14) and its length, unlike the other counts' lines.
pattern=
for k in $(seq 0 23); do
  x0=$(scene_x "$(awk -v k="$k" 'BEGIN { print -2.66 + k * 0.0496 }')")
  x1=$(scene_x "$(awk -v k="$k" 'BEGIN { print -2.66 + (k + 1) * 0.0496 }')")
  y0=$(scene_y -1.75) y1=$(scene_y -1.8492)
  ink=$(convert "$(png 16_custom_four_digits)" -crop "$((x1 - x0 - 2))x$((y1 - y0 - 2))+$((x0 + 1))+$((y0 + 1))" \
        +repage -channel G -separate -format '%[fx:int(255*maxima)]' info:)
  if [ "$ink" -gt 160 ]; then pattern+=x; else pattern+=.; fi
done
[ "$pattern" = "xxxx.xxxxxxxxx.xxxxxx..." ] || fail "the status does not say many solutions: $pattern"
echo "pages test passed"
