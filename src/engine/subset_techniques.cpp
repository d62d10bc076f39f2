#include "engine/logic_techniques.h"

// Naked and hidden subsets of one size. Units scanned boxes, rows, columns (each 0..8);
// within a unit, sets in lexicographic order of their cells (naked) or digits (hidden);
// of the digits a set removes, the smallest. Every size is looked for in every unit
// before the next size, so a set is never reported as a larger one that it explains.
// Naked: `size` empty cells whose candidates together are `size` digits; those digits
// leave the unit's other cells. Hidden: `size` digits not placed in the unit whose places
// there are `size` cells; the other digits leave those cells.

namespace {

// The unit's cells at the positions of `positions`.
CellSet CellsAt(int unit, unsigned positions) {
  CellSet cells;
  for (unsigned bits = positions; bits != 0; bits &= bits - 1) {
    cells.Add(Geometry().unitCells[unit][LowestDigitIndex(bits)]);
  }
  return cells;
}

// Removes from `cells` the smallest digit of `digits` that one of them holds; the proof
// is `proof`. False when none holds any.
bool RemoveSmallest(const LogicScan& scan, Technique technique, unsigned digits, CellSet cells, CellSet proof,
                    LogicStep* step) {
  for (unsigned bits = digits; bits != 0; bits &= bits - 1) {
    const int index = LowestDigitIndex(bits);
    const CellSet removed = cells & scan.digitCells[index];
    if (removed.Empty()) continue;
    SetElimination(technique, index + 1, removed, step);
    AddProofCells(proof, step);
    return true;
  }
  return false;
}

// True when a set of `size` of the items could remove anything: at least `size` items
// have from one to `size` bits, and some item lies outside such a set.
bool MayHoldSet(const uint16_t masks[9], int size) {
  int fitting = 0, present = 0;
  for (int item = 0; item < 9; ++item) {
    if (masks[item] == 0) continue;
    ++present;
    if (DigitCount(masks[item]) <= size) ++fitting;
  }
  return fitting >= size && present > size;
}

bool FindNakedSubset(const LogicScan& scan, int size, Technique technique, LogicStep* step) {
  for (int unit = 0; unit < kUnitCount; ++unit) {
    uint16_t masks[9];
    for (int position = 0; position < 9; ++position) masks[position] = scan.candidates[Geometry().unitCells[unit][position]];
    if (!MayHoldSet(masks, size)) continue;
    auto remove = [&](unsigned chosen, unsigned digits) {
      const CellSet subset = CellsAt(unit, chosen);
      return RemoveSmallest(scan, technique, digits, Geometry().unitSet[unit].Without(subset), subset, step);
    };
    if (ForEachLockedSet(masks, 9, size, remove)) return true;
  }
  return false;
}

bool FindHiddenSubset(const LogicScan& scan, int size, Technique technique, LogicStep* step) {
  for (int unit = 0; unit < kUnitCount; ++unit) {
    uint16_t masks[9];
    for (int index = 0; index < 9; ++index) {
      masks[index] = (scan.placed[unit] >> index & 1) ? 0 : scan.places[unit][index];
    }
    if (!MayHoldSet(masks, size)) continue;
    auto remove = [&](unsigned digits, unsigned positions) {
      const CellSet subset = CellsAt(unit, positions);
      return RemoveSmallest(scan, technique, kAllDigits & ~digits, subset, subset, step);
    };
    if (ForEachLockedSet(masks, 9, size, remove)) return true;
  }
  return false;
}

}  // namespace

bool FindNakedPair(const LogicScan& scan, LogicStep* step) {
  return FindNakedSubset(scan, 2, Technique::kNakedPair, step);
}
bool FindNakedTriple(const LogicScan& scan, LogicStep* step) {
  return FindNakedSubset(scan, 3, Technique::kNakedTriple, step);
}
bool FindNakedQuad(const LogicScan& scan, LogicStep* step) {
  return FindNakedSubset(scan, 4, Technique::kNakedQuad, step);
}
bool FindHiddenPair(const LogicScan& scan, LogicStep* step) {
  return FindHiddenSubset(scan, 2, Technique::kHiddenPair, step);
}
bool FindHiddenTriple(const LogicScan& scan, LogicStep* step) {
  return FindHiddenSubset(scan, 3, Technique::kHiddenTriple, step);
}
bool FindHiddenQuad(const LogicScan& scan, LogicStep* step) {
  return FindHiddenSubset(scan, 4, Technique::kHiddenQuad, step);
}
