#include "engine/logic_techniques.h"

// Techniques that hold only for a puzzle known to have one solution (LogicGrid's
// oneSolution): a pattern that would leave two solutions cannot be the end.
// Unique rectangle, type 1: four empty cells on two rows and two columns within two boxes,
// three of them holding only the same two digits and the fourth something else besides:
// were the fourth one of those two, the other three would follow and the two digits could
// swap round the rectangle, so it loses both (the smaller first). Rows in ascending
// pairs, within them columns in ascending pairs, the fourth cell in reading order. The
// proof is the three cells, then the fourth.
// BUG+1: every empty cell holds two candidates but one, which holds three, and every
// digit has two places in each unit but one digit of that cell, with three in each of its
// units: without it the board would have two solutions, so the cell holds that digit.
// The proof is the cell.

namespace {

// Looks for the rectangle on rows `top` < `bottom` and columns `left` < `right`.
bool RemoveFromRectangle(const LogicScan& scan, int top, int bottom, int left, int right, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  const int corners[4] = {top * 9 + left, top * 9 + right, bottom * 9 + left, bottom * 9 + right};
  unsigned boxes = 0;
  for (int corner : corners) {
    if (!scan.emptyCells.Has(corner)) return false;
    boxes |= 1u << geometry.boxOf[corner];
  }
  if (DigitCount(boxes) != 2) return false;
  for (int odd = 0; odd < 4; ++odd) {
    unsigned pair = 0;
    bool alike = true;
    for (int k = 0; k < 4 && alike; ++k) {
      if (k == odd) continue;
      if (pair == 0) pair = scan.candidates[corners[k]];
      alike = DigitCount(pair) == 2 && scan.candidates[corners[k]] == pair;
    }
    const unsigned removable = scan.candidates[corners[odd]] & pair;
    if (!alike || removable == 0 || (scan.candidates[corners[odd]] & ~pair) == 0) continue;
    CellSet removed;
    removed.Add(corners[odd]);
    SetElimination(Technique::kUniqueRectangle, LowestDigitIndex(removable) + 1, removed, step);
    for (int k = 0; k < 4; ++k) {
      if (k != odd) AddProofCell(corners[k], step);
    }
    AddProofCell(corners[odd], step);
    return true;
  }
  return false;
}

bool FindRectangle(const LogicScan& scan, LogicStep* step) {
  for (int top = 0; top < 9; ++top) {
    for (int bottom = top + 1; bottom < 9; ++bottom) {
      for (int left = 0; left < 9; ++left) {
        for (int right = left + 1; right < 9; ++right) {
          if (RemoveFromRectangle(scan, top, bottom, left, right, step)) return true;
        }
      }
    }
  }
  return false;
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
