#!/usr/bin/env bash
# The game on a screen whose desktop asks for a scale (Xft.dpi in the server's resources,
# as GNOME, KDE and Xfce set it), in the real window on a private Xvfb: the window opens
# at 1024 x 768 times the scale, and the mouse enters a digit through the number popup and
# pencils a mark at the cells and buttons where the scaled board shows them.
# Usage: scaled_window_test.sh QUORIX QUORIX_PUZZLE DATA_DIR OUTPUT_DIR XFT_DPI
set -euo pipefail
quorix=$(realpath "$1") tool=$(realpath "$2") data=$(realpath "$3") output=$(realpath "$4") dpi=$5

window_scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
width=$((1024 * dpi / 96)) height=$((768 * dpi / 96))
# A screen the window fills, so that window pixels are the screen's.
export QUORIX_XVFB_SCREEN=${width}x${height}x24
unset GDK_SCALE

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/saved_puzzle.sh"
start_session "$quorix" "$data"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"

autosave_generated_puzzle "$tool" easy 3 "$game/autosave.qrx"
first=${empty[0]} second=${empty[1]}
start_game
screenshot "scaled_${dpi}_start"

shown=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
[ "$shown" = "$width $height" ] || fail "the window is $shown at $dpi dpi, not $width $height"

autosave_digit_is() { [ "$(saved_digit "$game/autosave.qrx" "$1")" -eq "$2" ]; }

digit=${solution:$first:1}
move_to $(cell_px "$first" "$width" "$height")
press 1
move_to $(layout popup "$first" "$digit" "$width" "$height")
release 1
wait_until autosave_digit_is "$first" "$digit" ||
  fail "cell $first holds $(saved_digit "$game/autosave.qrx" "$first") in the autosave, not $digit"

mark=${solution:$second:1}
move_to $(cell_px "$second" "$width" "$height")
press 3
move_to $(layout popup "$second" "$mark" "$width" "$height")
release 3
mark_saved() { [ "$(saved_mark "$game/autosave.qrx" "$second" "$mark")" -eq 1 ]; }
wait_until mark_saved || fail "the mark $mark of cell $second did not reach the autosave"
screenshot "scaled_${dpi}_played"
echo "PASS: the window at $dpi dpi is $width x $height and plays at its cells and buttons"
