#include "engine/logic_techniques.h"

// Naked singles: cells scanned 0..80, the first empty cell with one candidate.
// Hidden singles: units scanned boxes, rows, columns (each 0..8), digits ascending within
// a unit; the first digit not placed in a unit that is a candidate of exactly one of its
// empty cells.

namespace {

bool IsEmpty(const LogicGrid& grid, int cell) { return grid.digits[cell] < 1 || grid.digits[cell] > 9; }

unsigned PlacedBit(const LogicGrid& grid, int cell) {
  return IsEmpty(grid, cell) ? 0u : 1u << (grid.digits[cell] - 1);
}

}  // namespace

bool FindNakedSingle(const LogicGrid& grid, LogicStep* step) {
  for (int cell = 0; cell < 81; ++cell) {
    const unsigned candidates = grid.candidates[cell] & kAllDigits;
    if (IsEmpty(grid, cell) && DigitCount(candidates) == 1) {
      SetPlacement(Technique::kNakedSingle, cell, LowestDigitIndex(candidates) + 1, step);
      return true;
    }
  }
  return false;
}

bool FindHiddenSingle(const LogicGrid& grid, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  for (int unit = 0; unit < kUnitCount; ++unit) {
    // Digits seen once and digits seen more than once among the unit's empty cells.
    unsigned once = 0, more = 0, placed = 0;
    for (int cell : geometry.unitCells[unit]) {
      placed |= PlacedBit(grid, cell);
      const unsigned candidates = IsEmpty(grid, cell) ? grid.candidates[cell] & kAllDigits : 0u;
      more |= once & candidates;
      once |= candidates;
    }
    const unsigned single = once & ~more & ~placed;
    if (single == 0) continue;
    const int index = LowestDigitIndex(single);
    for (int cell : geometry.unitCells[unit]) {
      if (IsEmpty(grid, cell) && (grid.candidates[cell] >> index & 1)) {
        SetPlacement(Technique::kHiddenSingle, cell, index + 1, step);
        return true;
      }
    }
  }
  return false;
}
