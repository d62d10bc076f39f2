#include "engine/logic_techniques.h"

// Locked candidates. Pointing: boxes 0..8, digits ascending, the box's row then its
// column; a digit not placed in a box whose candidates there all lie in one row (column)
// of it leaves the rest of that row (column). Claiming: rows 0..8, then columns 0..8,
// digits ascending; a digit not placed in a line whose candidates there all lie in one
// box leaves the rest of that box. The proof is the cells of the box (line) holding it.

namespace {

constexpr unsigned kFirstThird = 0x007;  // positions 0..2 of a unit
constexpr unsigned kFirstBoxColumn = 0x049;  // positions 0, 3, 6 of a box

// True when `places`, positions of a unit, all lie in one of the three groups that
// `group` shifted by 0, `stride` and 2 * `stride` make; `which` is that group's number.
bool WithinOneGroup(unsigned places, unsigned group, int stride, int* which) {
  for (int k = 0; k < 3; ++k) {
    if ((places & ~(group << (k * stride))) == 0) {
      *which = k;
      return true;
    }
  }
  return false;
}

// Removes the digit of `index` from `target`'s cells outside `home` that hold it; the
// proof is `home`'s cells holding it. False when there is nothing to remove.
bool LockedStep(const LogicScan& scan, Technique technique, int index, CellSet home, CellSet target,
                LogicStep* step) {
  const CellSet holders = scan.digitCells[index];
  const CellSet removed = (target & holders).Without(home);
  if (removed.Empty()) return false;
  SetElimination(technique, index + 1, removed, step);
  AddProofCells(home & holders, step);
  return true;
}

}  // namespace

bool FindPointing(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  for (int box = kFirstBoxUnit; box < kFirstBoxUnit + 9; ++box) {
    const int corner = geometry.unitCells[box][0];
    for (int index = 0; index < 9; ++index) {
      const unsigned places = scan.places[box][index];
      if (places == 0 || (scan.placed[box] >> index & 1)) continue;
      const CellSet home = geometry.unitSet[box];
      int which = 0;
      if (WithinOneGroup(places, kFirstThird, 3, &which) &&
          LockedStep(scan, Technique::kPointing, index, home, geometry.unitSet[geometry.rowOf[corner + which * 9]], step)) {
        return true;
      }
      if (WithinOneGroup(places, kFirstBoxColumn, 1, &which) &&
          LockedStep(scan, Technique::kPointing, index, home, geometry.unitSet[geometry.columnOf[corner + which]], step)) {
        return true;
      }
    }
  }
  return false;
}

bool FindClaiming(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  for (int line = kFirstRowUnit; line < kFirstColumnUnit + 9; ++line) {
    for (int index = 0; index < 9; ++index) {
      const unsigned places = scan.places[line][index];
      if (places == 0 || (scan.placed[line] >> index & 1)) continue;
      int which = 0;
      if (!WithinOneGroup(places, kFirstThird, 3, &which)) continue;
      const int box = geometry.boxOf[geometry.unitCells[line][which * 3]];
      if (LockedStep(scan, Technique::kClaiming, index, geometry.unitSet[line], geometry.unitSet[box], step)) return true;
    }
  }
  return false;
}
