#include "engine/logic_techniques.h"

// Fish of one size (X-Wing two lines, Swordfish three): `size` rows (the base) in which a
// digit not placed there has its candidates in `size` columns altogether (the cover); the
// digit leaves the cover's other cells. Rows as base first, then columns as base; digits
// ascending; base lines in lexicographic order. The proof is the base's cells holding the
// digit.

namespace {

bool FindFishAcross(const LogicScan& scan, int firstBase, int firstCover, int size, Technique technique,
                    LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  for (int index = 0; index < 9; ++index) {
    uint16_t masks[9];
    for (int line = 0; line < 9; ++line) {
      const int unit = firstBase + line;
      masks[line] = (scan.placed[unit] >> index & 1) ? 0 : scan.places[unit][index];
    }
    auto remove = [&](unsigned baseLines, unsigned coverLines) {
      CellSet base, cover;
      for (int line = 0; line < 9; ++line) {
        if (baseLines >> line & 1) base = base | geometry.unitSet[firstBase + line];
        if (coverLines >> line & 1) cover = cover | geometry.unitSet[firstCover + line];
      }
      const CellSet holders = scan.digitCells[index];
      const CellSet removed = (cover & holders).Without(base);
      if (removed.Empty()) return false;
      SetElimination(technique, index + 1, removed, step);
      AddProofCells(base & holders, step);
      return true;
    };
    if (ForEachLockedSet(masks, 9, size, remove)) return true;
  }
  return false;
}

bool FindFish(const LogicScan& scan, int size, Technique technique, LogicStep* step) {
  return FindFishAcross(scan, kFirstRowUnit, kFirstColumnUnit, size, technique, step) ||
         FindFishAcross(scan, kFirstColumnUnit, kFirstRowUnit, size, technique, step);
}

}  // namespace

bool FindXWing(const LogicScan& scan, LogicStep* step) { return FindFish(scan, 2, Technique::kXWing, step); }
bool FindSwordfish(const LogicScan& scan, LogicStep* step) { return FindFish(scan, 3, Technique::kSwordfish, step); }
