#!/usr/bin/perl
# Reads a grey picture (binary PGM) of a 9 x 9 grid of outlined cells, as a printed page or
# a browser shows the board, and prints 81 characters, rows from the top: 1 for a cell with
# ink inside its outline (a digit), 0 for an empty one. Lines are the columns and rows that
# are dark along most of the grid; cells are the widest gaps between them, so box gaps and
# spacer rows and columns drop out. Exits 1, saying why, when it does not find 9 x 9 cells.
use strict;
use warnings;

my ($path) = @ARGV;
open(my $in, '<:raw', $path) or die "grid_cells: cannot open $path\n";
local $/;
my $data = <$in>;
$data =~ s/^P5\s+(\d+)\s+(\d+)\s+255\s//s or die "grid_cells: $path is not an 8-bit PGM\n";
my ($w, $h) = ($1, $2);
my @px = unpack('C*', $data);
my $ink = 128;
my $dark = sub { $px[$_[1] * $w + $_[0]] < $ink };

# The lines along one axis: the positions whose dark count is near the largest, grouped
# into runs, and the gaps between consecutive runs that are nearly as wide as the widest.
sub cells_between_lines {
  my ($counts) = @_;
  my $max = 0;
  $max = $_ > $max ? $_ : $max for @$counts;
  my @runs;
  for my $i (0 .. $#$counts) {
    next unless $counts->[$i] >= 0.65 * $max && $max > 0;
    if (@runs && $runs[-1][1] == $i - 1) { $runs[-1][1] = $i } else { push @runs, [$i, $i] }
  }
  my @gaps = map { [$runs[$_ - 1][1] + 1, $runs[$_][0] - 1] } 1 .. $#runs;
  my $widest = 0;
  for (@gaps) { my $size = $_->[1] - $_->[0] + 1; $widest = $size if $size > $widest }
  return grep { $_->[1] - $_->[0] + 1 >= 0.7 * $widest } @gaps;
}

my (@columnDark, @rowDark);
for my $y (0 .. $h - 1) {
  for my $x (0 .. $w - 1) {
    next unless $dark->($x, $y);
    ++$columnDark[$x];
    ++$rowDark[$y];
  }
}
$_ //= 0 for @columnDark[0 .. $w - 1], @rowDark[0 .. $h - 1];
my @columns = cells_between_lines(\@columnDark);
my @rows = cells_between_lines(\@rowDark);
if (@columns != 9 || @rows != 9) {
  print STDERR "grid_cells: found " . scalar(@columns) . " x " . scalar(@rows) . " cells, not 9 x 9\n";
  exit 1;
}
my $out = '';
for my $row (@rows) {
  for my $column (@columns) {
    my $insetX = int(($column->[1] - $column->[0]) * 0.1) + 2;
    my $insetY = int(($row->[1] - $row->[0]) * 0.1) + 2;
    my $count = 0;
    for my $y ($row->[0] + $insetY .. $row->[1] - $insetY) {
      for my $x ($column->[0] + $insetX .. $column->[1] - $insetX) { ++$count if $dark->($x, $y) }
    }
    $out .= $count > 3 ? '1' : '0';
  }
}
print "$out\n";
