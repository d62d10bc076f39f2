#include "engine/logic_techniques.h"

// Patterns of one digit built from strong links: a unit where the digit, not placed there,
// has exactly two places, so that one of them holds it. Two such links joined at one end
// leave the digit in one of their two far ends, so it leaves every cell that sees both.
// Skyscraper: two rows (then two columns) whose links share one column (row) and not the
// other; lines in ascending pairs, digits ascending. Two-string kite: a row's link and a
// column's link with one end of each in one box (not the same cell); rows, then columns,
// ascending, digits ascending. The proof is the first link's two cells, then the second's.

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
