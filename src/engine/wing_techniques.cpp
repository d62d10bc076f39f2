#include "engine/logic_techniques.h"

// Wings: a pivot cell and two two-candidate pincers that each see it. Pivots scanned
// 0..80, then pincer pairs in ascending order of the first pincer, then the second.
// XY-Wing: pivot {a, b}, pincers {a, c} and {b, c}; c leaves every cell that sees both
// pincers. XYZ-Wing: pivot {a, b, c}, pincers {a, c} and {b, c}; c leaves every cell that
// sees all three. The proof is the pivot, then the pincers.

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
