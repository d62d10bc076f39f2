#!/usr/bin/env bash
# "Print puzzle" and "Export" in the real game on a private Xvfb: GTK's print dialog to
# "Print to File" (a one-page PDF that shows the board), a cancelled print, the export
# through the save dialog (the table of the board, replacing a file without asking, shown
# by headless Chromium), and the error box of an export that cannot be written.
# Usage: output_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4")
grid_cells="$(dirname "$0")/grid_cells.pl"

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"
for tool_needed in pdftoppm pdfinfo chromium; do
  command -v "$tool_needed" >/dev/null || fail "$tool_needed is missing: scripts/install-deps.sh --test installs it"
done

# A known board: the givens of a generated puzzle, as the game's autosave.
autosave_generated_puzzle "$tool" normal 5 "$game/autosave.qrx"
filled=$(echo "$puzzle" | tr '1-9.' '1111111110')

start_game

# The print dialog's controls, in its window's pixels: the printer list from the left, the
# buttons from the bottom right (a long output path widens the dialog).
print_to_file_row() { echo 83 86; }
print_button() { dialog_corner_offset 60 30; }
cancel_button() { dialog_corner_offset 158 30; }
dialog_corner_offset() {
  local size
  size=$(xdotool getwindowgeometry "$other_window" | awk '/Geometry:/ { print $2 }')
  echo $(( ${size%x*} - $1 )) $(( ${size#*x} - $2 ))
}
dialog_click() { xdotool mousemove --window "$other_window" $($1) click 1; sleep 0.7; }
game_visible() { xdotool search --onlyvisible --name '^Quorix$' | grep -qx "$window"; }

# 1. "Print puzzle" -> "Print to File" -> Print: one upright page in the game's folder,
# where GTK's file printer writes output.pdf, showing the board's filled cells.
click_at $(menu_button print)
wait_other_window "print dialog"
[ "$(xdotool getwindowname "$other_window")" = Print ] || fail "the dialog is '$(xdotool getwindowname "$other_window")'"
sleep 1
dialog_click print_to_file_row
screenshot output_print_dialog
dialog_click print_button
wait_other_gone "print dialog"
pdf=$game/output.pdf
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "Print to File wrote no PDF: $(ls "$game")"
sleep 0.5
cp "$pdf" "$output/output_print.pdf"
info=$(pdfinfo "$pdf")
echo "$info" | grep -q '^Pages: *1$' || fail "the PDF is not one page: $info"
read -r pw ph < <(echo "$info" | awk '/^Page size:/ { print int($3), int($5) }')
[ "$pw" -lt "$ph" ] || fail "the page is not upright: $pw x $ph"
pdftoppm -r 100 -png -singlefile "$pdf" "$output/output_print_page"
pdftoppm -r 100 -gray -singlefile "$pdf" "$work/print_page"
printed=$(perl "$grid_cells" "$work/print_page.pgm") || fail "the printed page shows no 9 x 9 grid"
[ "$printed" = "$filled" ] || fail "the printed digits stand in other cells:
printed $printed
board   $filled"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while printing"
game_visible || fail "the game window is gone after printing"

# 2. A cancelled print writes nothing and brings the game back.
pdf_sum=$(md5sum < "$pdf")
click_at $(menu_button print)
wait_other_window "print dialog"
sleep 1
dialog_click cancel_button
wait_other_gone "print dialog"
wait_frames "$frames_after_input"
[ "$(md5sum < "$pdf")" = "$pdf_sum" ] || fail "the cancelled print wrote the PDF"
[ "$(ls "$game"/*.pdf | wc -l)" -eq 1 ] || fail "the cancelled print wrote a file: $(ls "$game")"
game_visible || fail "the game window is not back after the cancelled print"
screenshot output_print_cancelled

# export_to PATH SHOT: "Export", a screenshot of the dialog, then the dialog answered with
# PATH typed over the offered name (the offered name kept when PATH is empty).
export_to() {
  click_at $(menu_button export)
  wait_other_window "export dialog"
  sleep 1
  xdotool windowfocus --sync "$other_window" 2>/dev/null || true
  screenshot "$2"
  answer_file_dialog "export dialog" "$1"
}
# The digits of an exported table in cell order, "." for an empty cell.
table_board() {
  perl -0777 -ne 'print join "", map { $_ eq "&nbsp;" ? "." : $_ }
    /<td style="border: 1px solid black; text-align: center; ?" width="30px" height="30px">(\d+|&nbsp;)<\/td>/g' "$1"
}

# 3. "Export" with the name it offers, in the folder the dialog starts in (the game's).
export_to "" output_export_dialog
exported_board_is() { [ "$(table_board "$1" 2>/dev/null)" = "$puzzle" ]; }
wait_until exported_board_is "$game/Quorix puzzle.htm" || fail "no table of the board in '$game/Quorix puzzle.htm'"

# 4. "Export" onto an existing file: replaced without a question, nothing left beside it.
mkdir "$work/export"
exported=$work/export/board.htm
echo old > "$exported"
export_to "$exported" output_export_dialog_path
wait_until exported_board_is "$exported" || fail "the exported table is not the board: $(table_board "$exported")"
[ "$(ls "$work/export")" = board.htm ] || fail "files beside the export: $(ls "$work/export")"
head -c 6 "$exported" | grep -q '^<table' || fail "the export does not start with its table"
cp "$exported" "$output/output_export.htm"

# 5. The exported file in a real browser: the 9 x 9 table with the board's digits.
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
chromium --headless --disable-gpu "${sandbox[@]}" --no-first-run --disable-background-networking \
         --disable-component-update --disable-sync --user-data-dir="$work/chromium" \
         --window-size=500,500 --screenshot="$output/output_export_browser.png" "file://$exported" \
         >/dev/null 2>&1 || fail "chromium could not take its screenshot"
convert "$output/output_export_browser.png" -colorspace gray pgm:"$work/browser.pgm"
shown=$(perl "$grid_cells" "$work/browser.pgm") || fail "the browser shows no 9 x 9 table"
[ "$shown" = "$filled" ] || fail "the browser shows the digits in other cells:
shown $shown
board $filled"

# 6. An export that cannot be written: the error box, and the game goes on.
export_to "/proc/Quorix puzzle.htm" output_export_dialog_unwritable
dismiss_error_box output_export_error_box
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the failed export"

click_at $(menu_button quit)
wait_game_exit
[ "$game_status" -eq 0 ] || fail "Quit ended the game with status $game_status"
echo "output test passed"
