#include "engine/logic_techniques.h"

// Patterns of one digit built from strong links: a unit where the digit, not placed there,
// has exactly two places, so that one of them holds it. Two such links joined at one end
// leave the digit in one of their two far ends, so it leaves every cell that sees both.
// Skyscraper: two rows (then two columns) whose links share one column (row) and not the
// other; lines in ascending pairs, digits ascending. Two-string kite: a row's link and a
// column's link with one end of each in one box (not the same cell); rows, then columns,
// ascending, digits ascending. The proof is the first link's two cells, then the second's.
// Empty rectangle: a box whose candidates of a digit all lie on one row and one column of
// it (the cross), and a column's (then a row's) strong link outside the box's band with
// one end on the cross's row (column): were the cell on the cross's column (row) and the
// link's other line the digit, the box's digit would lie on the cross's row, the link's
// near end would lose it and its far end, seeing that cell, hold it too. Digits
// ascending, boxes, crosses by row then column of the box, links' lines ascending. The
// proof is the box's cells holding the digit, then the link's near and far ends.

namespace {

// Removes the digit from every cell that sees both far ends; the proof is both links.
bool RemoveSeenByBoth(const LogicScan& scan, Technique technique, int index, const int first[2],
                      const int second[2], int firstFar, int secondFar, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  const CellSet removed = geometry.peers[firstFar] & geometry.peers[secondFar] & scan.digitCells[index];
  if (removed.Empty()) return false;
  SetElimination(technique, index + 1, removed, step);
  for (int k = 0; k < 2; ++k) AddProofCell(first[k], step);
  for (int k = 0; k < 2; ++k) AddProofCell(second[k], step);
  return true;
}

// The line (row or column, as `crossOf` gives) that a cell lies across.
bool FindSkyscraperAcross(const LogicScan& scan, int firstLine, const int8_t crossOf[81], LogicStep* step) {
  for (int index = 0; index < 9; ++index) {
    for (int a = firstLine; a < firstLine + 9; ++a) {
      int first[2];
      if (!StrongLinkIn(scan, a, index, first)) continue;
      for (int b = a + 1; b < firstLine + 9; ++b) {
        int second[2];
        if (!StrongLinkIn(scan, b, index, second)) continue;
        for (int k = 0; k < 2; ++k) {
          for (int m = 0; m < 2; ++m) {
            // One end of each on one cross line, the other two on different ones.
            if (crossOf[first[k]] != crossOf[second[m]] || crossOf[first[1 - k]] == crossOf[second[1 - m]]) continue;
            if (RemoveSeenByBoth(scan, Technique::kSkyscraper, index, first, second, first[1 - k], second[1 - m],
                                 step)) {
              return true;
            }
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

bool FindSkyscraper(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  return FindSkyscraperAcross(scan, kFirstRowUnit, geometry.columnOf, step) ||
         FindSkyscraperAcross(scan, kFirstColumnUnit, geometry.rowOf, step);
}

bool FindTwoStringKite(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  for (int index = 0; index < 9; ++index) {
    for (int row = kFirstRowUnit; row < kFirstRowUnit + 9; ++row) {
      int across[2];
      if (!StrongLinkIn(scan, row, index, across)) continue;
      for (int column = kFirstColumnUnit; column < kFirstColumnUnit + 9; ++column) {
        int down[2];
        if (!StrongLinkIn(scan, column, index, down)) continue;
        for (int k = 0; k < 2; ++k) {
          for (int m = 0; m < 2; ++m) {
            const int rowFar = across[1 - k], columnFar = down[1 - m];
            // The near ends share a box; the far ends lie outside it.
            if (across[k] == down[m] || geometry.boxOf[across[k]] != geometry.boxOf[down[m]] ||
                geometry.boxOf[rowFar] == geometry.boxOf[across[k]] ||
                geometry.boxOf[columnFar] == geometry.boxOf[down[m]] || rowFar == columnFar) {
              continue;
            }
            if (RemoveSeenByBoth(scan, Technique::kTwoStringKite, index, across, down, rowFar, columnFar, step)) {
              return true;
            }
          }
        }
      }
    }
  }
  return false;
}

namespace {

constexpr unsigned kBoxRow = 0x007;     // positions 0..2 of a box: its first row
constexpr unsigned kBoxColumn = 0x049;  // positions 0, 3, 6 of a box: its first column

// For each set of a box's positions, its crosses: bit r * 3 + c when every position lies
// on the box's row r or column c.
struct CrossTable {
  uint16_t crosses[512] = {};
};
constexpr CrossTable BuildCrossTable() {
  CrossTable table;
  for (unsigned places = 0; places < 512; ++places) {
    for (int cross = 0; cross < 9; ++cross) {
      const unsigned lines = kBoxRow << (3 * (cross / 3)) | kBoxColumn << (cross % 3);
      if ((places & ~lines) == 0) table.crosses[places] = static_cast<uint16_t>(table.crosses[places] | 1u << cross);
    }
  }
  return table;
}
constexpr CrossTable kCrossTable = BuildCrossTable();

// A digit's strong links on the columns (kind 0) and the rows (kind 1), found once for
// every box and cross: each end with the link's other end.
struct LineLinks {
  CellSet endsOf[2];
  int8_t partner[2][81];  // only for the cells of endsOf
};

LineLinks FindLineLinks(const LogicScan& scan, int index) {
  LineLinks links;
  for (int line = kFirstRowUnit; line < kFirstColumnUnit + 9; ++line) {
    int ends[2];
    if (!StrongLinkIn(scan, line, index, ends)) continue;
    const int kind = line >= kFirstColumnUnit ? 0 : 1;
    for (int k = 0; k < 2; ++k) {
      links.endsOf[kind].Add(ends[k]);
      links.partner[kind][ends[k]] = static_cast<int8_t>(ends[1 - k]);
    }
  }
  return links;
}

// For the cross of `box` at `row` and `column` (units), the strong links of `kind`
// (columns crossing `row`, or rows crossing it when `row` is a column) with their near
// end on `row` outside the box's band: the far end's line meets `column` in the cell that
// loses the digit.
bool RemoveByEmptyRectangle(const LogicScan& scan, const LineLinks& links, int kind, int index, int box, int row,
                            int column, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  const int8_t* const lineOf = kind == 0 ? geometry.columnOf : geometry.rowOf;
  const int8_t* const crossOf = kind == 0 ? geometry.rowOf : geometry.columnOf;
  const int band = kind == 0 ? (box - kFirstBoxUnit) % 3 : (box - kFirstBoxUnit) / 3;
  bool found = false;
  ForEachCell(links.endsOf[kind] & geometry.unitSet[row], [&](int near) {
    const int firstLine = kind == 0 ? kFirstColumnUnit : kFirstRowUnit;
    if (found || (lineOf[near] - firstLine) / 3 == band) return;
    const int far = links.partner[kind][near];
    const CellSet target =
        (geometry.unitSet[crossOf[far]] & geometry.unitSet[column] & scan.digitCells[index]).Without(geometry.unitSet[box]);
    if (target.Empty()) return;
    SetElimination(Technique::kEmptyRectangle, index + 1, target, step);
    AddProofCells(geometry.unitSet[box] & scan.digitCells[index], step);
    AddProofCell(near, step);
    AddProofCell(far, step);
    found = true;
  });
  return found;
}

}  // namespace

bool FindEmptyRectangle(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  for (int index = 0; index < 9; ++index) {
    const LineLinks links = FindLineLinks(scan, index);
    if (links.endsOf[0].Empty() && links.endsOf[1].Empty()) continue;
    for (int box = kFirstBoxUnit; box < kFirstBoxUnit + 9; ++box) {
      const unsigned places = scan.places[box][index];
      if ((scan.placed[box] >> index & 1) != 0 || DigitCount(places) < 2) continue;
      const int corner = geometry.unitCells[box][0];
      for (unsigned crosses = kCrossTable.crosses[places]; crosses != 0; crosses &= crosses - 1) {
        const int cross = LowestDigitIndex(crosses);
        const int row = geometry.rowOf[corner + 9 * (cross / 3)], column = geometry.columnOf[corner + cross % 3];
        if (RemoveByEmptyRectangle(scan, links, 0, index, box, row, column, step) ||
            RemoveByEmptyRectangle(scan, links, 1, index, box, column, row, step)) {
          return true;
        }
      }
    }
  }
  return false;
}
