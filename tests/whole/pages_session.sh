# Shared by the tests of the option and information pages (pages_*_test.sh): the game
# from a fresh program directory on a private Xvfb, and the helpers that point at its
# pages, read its settings and autosave and measure its screenshots (kept in the output
# folder as pages_*.png). Source it after game_session.sh with $print_settings and $output set.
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
