#!/usr/bin/env bash
# The game's documents agree on its keys: `quorix --help`, the manual page doc/quorix.6
# (which renders without a warning under groff and man, and carries the version), the
# README's "Keys" table and the metainfo's controls.
# Usage: game_documents_test.sh QUORIX SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
quorix=$(realpath "$1") source=$(realpath "$2") build=$(realpath "$3") version=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

page=$source/doc/quorix.6
grep -q '^\.TH QUORIX 6 ' "$page" || fail "the manual page has no .TH QUORIX 6 line"
grep -qF "\"Quorix $version\"" "$page" || fail "the manual page does not carry version $version"
# No hyphenation and long lines, so that every word stays whole in the text.
groff -ww -man -Tutf8 -P-cbou -rHY=0 -rLL=300n "$page" >"$work/manual" 2>"$work/groff.err" || fail "groff failed"
[ ! -s "$work/groff.err" ] || fail "groff warns: $(cat "$work/groff.err")"
man --warnings -l "$page" >/dev/null 2>"$work/man.err" || fail "man failed"
[ ! -s "$work/man.err" ] || fail "man warns: $(cat "$work/man.err")"

"$quorix" --help >"$work/help" || fail "quorix --help failed"
readme=$source/README.md
sed -n '/^## Keys$/,/^## /p' "$readme" >"$work/readme"
[ -s "$work/readme" ] || fail "the README has no Keys section"

for key in "--help" "--version" "--history" "arrow" "Ctrl+Z" "Ctrl+Y" "Ctrl+Shift+Z" "Escape" "Delete" "Backspace" \
           "Ctrl+N" "Ctrl+S" "Ctrl+O" "Ctrl+P" "Ctrl+E" "Ctrl+Q" "F1"; do
  grep -qF -- "$key" "$work/manual" || fail "the manual page does not name $key"
  grep -qF -- "$key" "$work/help" || fail "quorix --help does not name $key"
  case "$key" in --*) ;; *) grep -qF -- "$key" "$work/readme" || fail "the README's Keys do not name $key" ;; esac
done
for file in settings.dat autosave.qrx history.csv options.txt "EXIT STATUS" "quorix-puzzle(6)"; do
  grep -qF -- "$file" "$work/manual" || fail "the manual page does not name $file"
done

metainfo=$build/packaging/com.velmora.Quorix.metainfo.xml
for control in pointing keyboard; do
  grep -q "<control>$control</control>" "$metainfo" || fail "the metainfo names no $control control"
done

echo "game documents test passed"
