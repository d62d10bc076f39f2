# Saved-puzzle files for the whole-program tests: written from a puzzle line and its
# solution, and read back field by field (1463 bytes, little-endian: 81 int32 cell digits,
# 81 given flags, 729 pencil marks, a float time, a solved byte, 81 int32 solution digits).

# write_saved_puzzle PUZZLE SOLUTION FILE: the puzzle's givens on the board, no marks, time 0.
write_saved_puzzle() {
  perl -e '($p, $s, $f) = @ARGV; @c = map { $_ eq "." ? 0 : $_ } split //, $p;
           open(F, ">", $f) or die; binmode F;
           print F pack("l<81 C81 x729 f< C l<81", @c, (map { $_ ? 1 : 0 } @c), 0.0, 0, split //, $s);
           close F' "$1" "$2" "$3"
  [ "$(stat -c %s "$3")" -eq 1463 ] || fail "saved puzzle $3 is not 1463 bytes"
}
# empty_cells PUZZLE: the indexes of its empty cells.
empty_cells() { echo "$1" | awk '{ for (i = 1; i <= 81; ++i) if (substr($0, i, 1) == ".") printf "%d ", i - 1 }'; }
saved_digit() { od -An -t d4 -j $((4 * $2)) -N4 "$1" | tr -d ' '; }
saved_mark() { od -An -t u1 -j $((405 + $2 * 9 + $3 - 1)) -N1 "$1" | tr -d ' '; }
saved_solved() { od -An -t u1 -j 1138 -N1 "$1" | tr -d ' '; }
# saved_board FILE: the 81 cell digits as one line.
saved_board() { od -An -v -t d4 -N324 "$1" | tr -s ' \n' '\n\n' | grep -v '^$' | tr -d '\n'; }
