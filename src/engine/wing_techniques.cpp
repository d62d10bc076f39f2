#include "engine/logic_techniques.h"

// Wings: a pivot cell and two two-candidate pincers that each see it. Pivots scanned
// 0..80, then pincer pairs in ascending order of the first pincer, then the second.
// XY-Wing: pivot {a, b}, pincers {a, c} and {b, c}; c leaves every cell that sees both
// pincers. XYZ-Wing: pivot {a, b, c}, pincers {a, c} and {b, c}; c leaves every cell that
// sees all three. The proof is the pivot, then the pincers.
// W-Wing: two cells {x, y} that do not see each other, pairs of them in ascending order,
// and a unit (boxes, rows, columns) where x, digits ascending, has just two places, one
// seeing each cell: one of the two cells holds y, so y leaves every cell that sees both.
// The proof is the two cells, then the link's ends, each beside the cell it sees.

namespace {

// Calls wing(pivot, first, second) for each pivot with `pivotDigits` candidates and each
// pair of two-candidate peers of it that `fits` accepts, until wing returns true.
template <class Fits, class Wing>
bool ForEachWing(const LogicScan& scan, int pivotDigits, Fits fits, Wing wing) {
  const BoardGeometry& geometry = Geometry();
  for (int pivot = 0; pivot < 81; ++pivot) {
    const unsigned pivotCandidates = scan.candidates[pivot];
    if (DigitCount(pivotCandidates) != pivotDigits) continue;
    int pincers[kPeerCount];
    int count = 0;
    ForEachCell(geometry.peers[pivot] & scan.bivalueCells, [&](int cell) { pincers[count++] = cell; });
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) {
        const int first = pincers[i], second = pincers[j];
        if (fits(pivotCandidates, scan.candidates[first], scan.candidates[second]) && wing(pivot, first, second)) {
          return true;
        }
      }
    }
  }
  return false;
}

// Removes the one digit both pincers hold from `seers`; the proof is the wing's cells.
bool RemoveWingDigit(const LogicScan& scan, Technique technique, int pivot, int first, int second, CellSet seers,
                     LogicStep* step) {
  const int index = LowestDigitIndex(scan.candidates[first] & scan.candidates[second]);
  const CellSet removed = seers & scan.digitCells[index];
  if (removed.Empty()) return false;
  SetElimination(technique, index + 1, removed, step);
  AddProofCell(pivot, step);
  AddProofCell(first, step);
  AddProofCell(second, step);
  return true;
}

}  // namespace

bool FindXYWing(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  // {a, b} with {a, c}: one digit shared; the second pincer holds the other two.
  auto fits = [](unsigned pivot, unsigned first, unsigned second) {
    return DigitCount(pivot & first) == 1 && second == (pivot ^ first);
  };
  auto wing = [&](int pivot, int first, int second) {
    return RemoveWingDigit(scan, Technique::kXYWing, pivot, first, second,
                           geometry.peers[first] & geometry.peers[second], step);
  };
  return ForEachWing(scan, 2, fits, wing);
}

bool FindXYZWing(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  // Two different pairs of the pivot's three digits.
  auto fits = [](unsigned pivot, unsigned first, unsigned second) {
    return first != second && (first & ~pivot) == 0 && (second & ~pivot) == 0;
  };
  auto wing = [&](int pivot, int first, int second) {
    return RemoveWingDigit(scan, Technique::kXYZWing, pivot, first, second,
                           geometry.peers[pivot] & geometry.peers[first] & geometry.peers[second], step);
  };
  return ForEachWing(scan, 3, fits, wing);
}

namespace {

// The two places of the digit in `unit`, ordered so that ends[0] sees `first` and ends[1]
// sees `second` (neither of them); false when the unit is no such link.
bool LinkBetween(const LogicScan& scan, int unit, int index, int first, int second, int ends[2]) {
  const BoardGeometry& geometry = Geometry();
  if (!StrongLinkIn(scan, unit, index, ends)) return false;
  if (ends[0] == first || ends[0] == second || ends[1] == first || ends[1] == second) return false;
  if (!geometry.peers[first].Has(ends[0]) || !geometry.peers[second].Has(ends[1])) {
    const int swapped = ends[0];
    ends[0] = ends[1];
    ends[1] = swapped;
  }
  return geometry.peers[first].Has(ends[0]) && geometry.peers[second].Has(ends[1]);
}

}  // namespace

bool FindWWing(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  int cells[81];
  int count = 0;
  ForEachCell(scan.bivalueCells, [&](int cell) { cells[count++] = cell; });
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const int first = cells[i], second = cells[j];
      const unsigned pair = scan.candidates[first];
      if (scan.candidates[second] != pair || geometry.peers[first].Has(second)) continue;
      for (unsigned bits = pair; bits != 0; bits &= bits - 1) {
        const int linked = LowestDigitIndex(bits);
        const int removedIndex = LowestDigitIndex(pair & ~(1u << linked));
        const CellSet removed = geometry.peers[first] & geometry.peers[second] & scan.digitCells[removedIndex];
        if (removed.Empty()) continue;
        for (int unit = 0; unit < kUnitCount; ++unit) {
          int ends[2];
          if (!LinkBetween(scan, unit, linked, first, second, ends)) continue;
          SetElimination(Technique::kWWing, removedIndex + 1, removed, step);
          AddProofCell(first, step);
          AddProofCell(second, step);
          AddProofCell(ends[0], step);
          AddProofCell(ends[1], step);
          return true;
        }
      }
    }
  }
  return false;
}
