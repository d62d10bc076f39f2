#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators, and the icons made
# by the data tool are square PNGs of their sizes with transparent corners.
# Usage: desktop_files_test.sh SOURCE_PACKAGING_DIR BUILD_DIR
set -euo pipefail
packaging=$(realpath "$1") build=$(realpath "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop=$packaging/com.velmora.Quorix.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = Quorix ] && [ "$(entry Exec)" = quorix ] && [ "$(entry Categories)" = "Game;LogicGame;" ] &&
  [ "$(entry Icon)" = com.velmora.Quorix ] && [ -n "$(entry Comment)" ] || fail "desktop entry fields"

metainfo=$build/packaging/com.velmora.Quorix.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<release version="[0-9]' "$metainfo" || fail "the metainfo names no release version"

for size in 48 64 128 256; do
  icon=$build/icons/quorix-$size.png
  read -r width height corner centre < <(convert "$icon" -format "%w %h %[fx:int(255*p{0,0}.a)] %[fx:int(255*p{$((size / 2)),$((size / 2))}.a)]\n" info:)
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "icon $size is $width x $height"
  [ "$corner" -eq 0 ] && [ "$centre" -eq 255 ] || fail "icon $size: corner alpha $corner, centre alpha $centre"
done
echo "desktop files test passed"
