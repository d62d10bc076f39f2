#include "engine/logic_techniques.h"

// Techniques that hold only for a puzzle known to have one solution (LogicGrid's
// oneSolution): a pattern that would leave two solutions cannot be the end.
// Unique rectangle, type 1: four empty cells on two rows and two columns within two boxes,
// three of them holding only the same two digits and the fourth something else besides:
// were the fourth one of those two, the other three would follow and the two digits could
// swap round the rectangle, so it loses both (the smaller first). Two of the three share
// a row: such pairs by their first cell, then their second (both ascending), then the
// other row, ascending. The proof is the three cells (that pair first), then the fourth.
// BUG+1: every empty cell holds two candidates but one, which holds three, and every
// digit has two places in each unit but one digit of that cell, with three in each of its
// units: without it the board would have two solutions, so the cell holds that digit.
// The proof is the cell.

namespace {

// True when `odd` may lose a digit of `pair` to the rectangle: it holds one of them and
// something else besides.
bool OddCorner(const LogicScan& scan, int odd, unsigned pair) {
  const unsigned candidates = scan.candidates[odd];
  return (candidates & pair) != 0 && (candidates & ~pair) != 0;
}

// Makes `step` the removal from the odd corner; the proof is the three, then the odd one.
void RemoveFromOddCorner(const LogicScan& scan, const int alike[3], int odd, unsigned pair, LogicStep* step) {
  CellSet removed;
  removed.Add(odd);
  SetElimination(Technique::kUniqueRectangle, LowestDigitIndex(scan.candidates[odd] & pair) + 1, removed, step);
  for (int k = 0; k < 3; ++k) AddProofCell(alike[k], step);
  AddProofCell(odd, step);
}

// Of three corners alike, two share a row: looks for the rectangle on the row of `first`
// and `second` (alike, on one row) and `row`.
bool FindRectangleOn(const LogicScan& scan, int first, int second, int row, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  const unsigned pair = scan.candidates[first];
  const int below[2] = {row * 9 + first % 9, row * 9 + second % 9};
  const unsigned boxes = 1u << geometry.boxOf[first] | 1u << geometry.boxOf[second] | 1u << geometry.boxOf[below[0]] |
                         1u << geometry.boxOf[below[1]];
  if (DigitCount(boxes) != 2 || !scan.emptyCells.Has(below[0]) || !scan.emptyCells.Has(below[1])) return false;
  for (int k = 0; k < 2; ++k) {
    if (scan.candidates[below[k]] != pair || !OddCorner(scan, below[1 - k], pair)) continue;
    const int alike[3] = {first, second, below[k]};
    RemoveFromOddCorner(scan, alike, below[1 - k], pair, step);
    return true;
  }
  return false;
}

bool FindRectangle(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  bool found = false;
  ForEachCell(scan.bivalueCells, [&](int first) {
    const CellSet sameRow = (geometry.unitSet[geometry.rowOf[first]] & scan.bivalueCells);
    ForEachCell(sameRow, [&](int second) {
      if (found || second <= first || scan.candidates[second] != scan.candidates[first]) return;
      for (int row = 0; row < 9 && !found; ++row) {
        if (row != first / 9) found = FindRectangleOn(scan, first, second, row, step);
      }
    });
  });
  return found;
}

// The digit of `cell` with three places in each of its units, or 0.
int ThriceSeenDigit(const LogicScan& scan, int cell) {
  const BoardGeometry& geometry = Geometry();
  const int units[3] = {geometry.boxOf[cell], geometry.rowOf[cell], geometry.columnOf[cell]};
  int digit = 0;
  for (unsigned bits = scan.candidates[cell]; bits != 0; bits &= bits - 1) {
    const int index = LowestDigitIndex(bits);
    int thrice = 0;
    for (int unit : units) thrice += DigitCount(scan.places[unit][index]) == 3;
    if (thrice == 3 && digit != 0) return 0;
    if (thrice == 3) digit = index + 1;
  }
  return digit;
}

// True when every digit not placed in a unit has two places there but `digit` in the
// units of `cell`, which has three.
bool EveryOtherPlaceTwice(const LogicScan& scan, int cell, int digit) {
  const BoardGeometry& geometry = Geometry();
  for (int unit = 0; unit < kUnitCount; ++unit) {
    const bool home = geometry.unitSet[unit].Has(cell);
    for (int index = 0; index < 9; ++index) {
      if ((scan.placed[unit] >> index & 1) != 0) continue;
      const int places = DigitCount(scan.places[unit][index]);
      if (places != (home && index == digit - 1 ? 3 : 2)) return false;
    }
  }
  return true;
}

}  // namespace

bool FindUniqueRectangle(const LogicScan& scan, LogicStep* step) {
  return scan.oneSolution && FindRectangle(scan, step);
}

bool FindBugPlusOne(const LogicScan& scan, LogicStep* step) {
  if (!scan.oneSolution) return false;
  const CellSet others = scan.emptyCells.Without(scan.bivalueCells);
  if (!others.Single()) return false;
  const int cell = others.First();
  if (DigitCount(scan.candidates[cell]) != 3) return false;
  const int digit = ThriceSeenDigit(scan, cell);
  if (digit == 0 || !EveryOtherPlaceTwice(scan, cell, digit)) return false;
  SetPlacement(Technique::kBugPlusOne, cell, digit, step);
  return true;
}
