/*
 * Maps each orbit position of a symmetry type to its cells, and recognises a type by finding no
 * orbit that mixes given and empty cells. OrbitCells does not check the position, which must lie
 * below OrbitPositionCount.
 */
#include "engine/symmetry_orbits.h"

namespace {

int Cell(int row, int col) { return row * 9 + col; }

// Whether every orbit of `symmetryType` is all given or all empty.
bool GivensFollow(int symmetryType, const uint8_t givenFlags[81]) {
  for (int position = 0; position < OrbitPositionCount(symmetryType); ++position) {
    int cells[kMaxOrbitCells];
    const int count = OrbitCells(symmetryType, position, cells);
    // Comparing with `!` makes any nonzero flag count as given.
    for (int i = 1; i < count; ++i)
      if (!givenFlags[cells[i]] != !givenFlags[cells[0]]) return false;
  }
  return true;
}

}  // namespace

int OrbitPositionCount(int symmetryType) {
  static const int kCounts[] = {81, 25, 41, 45, 45, 0};
  return symmetryType >= 0 && symmetryType <= kSymmetryCustom ? kCounts[symmetryType] : 0;
}

int OrbitCells(int symmetryType, int p, int cells[kMaxOrbitCells]) {
  switch (symmetryType) {
    case 0:
      cells[0] = p;
      return 1;
    case 1: {
      // Quarter turns of the top left 5 by 5 cells: position 7 is (1,2), giving (6,1), (2,7) and
      // (7,6). Position 24 is the centre, written four times.
      const int m = p / 5, n = p % 5;
      cells[0] = Cell(m, n);
      cells[1] = Cell(8 - n, m);
      cells[2] = Cell(n, 8 - m);
      cells[3] = Cell(8 - m, 8 - n);
      return 4;
    }
    case 2:
      cells[0] = p;
      cells[1] = 80 - p;
      return 2;
    case 3: {
      // Here the quotient is the column and the remainder the row: position 11 gives (2,1) and its
      // mirror (2,7). Columns 0 to 4 suffice, column 4 mirroring onto itself.
      const int t = p / 9, u = p % 9;
      cells[0] = Cell(u, t);
      cells[1] = Cell(u, 8 - t);
      return 2;
    }
    case 4: {
      const int a = p / 9, b = p % 9;
      cells[0] = Cell(a, b);
      cells[1] = Cell(8 - a, b);
      return 2;
    }
    default:
      return 0;
  }
}

int TargetGivens(int symmetryType, int difficulty) {
  static const signed char kTargets[6][3] = {
      {30, 25, 20}, {34, 28, 22}, {35, 30, 24}, {34, 28, 22}, {34, 28, 22}, {0, 0, 0}};
  if (symmetryType < 0 || symmetryType > kSymmetryCustom || difficulty < 0 || difficulty > 2) {
    return 0;
  }
  return kTargets[symmetryType][difficulty];
}

int SymmetryOfGivens(const uint8_t givenFlags[81]) {
  // Type 0 is not tried, as its one-cell orbits fit any givens and would match at once.
  for (int symmetryType = 1; symmetryType < kSymmetryCustom; ++symmetryType)
    if (GivensFollow(symmetryType, givenFlags)) return symmetryType;
  return 0;
}
