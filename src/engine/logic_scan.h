#pragma once
#include <cstdint>

#include "engine/logical_solver.h"

// What the logical solver's technique finders share: sets of cells as 81 bits, the units
// of the board with the cells each holds and sees, and a scan of a grid's candidates by
// unit and digit. Units are numbered boxes 0..8, rows 9..17, columns 18..26: the order in
// which the finders that look at every unit go through them.

constexpr int kUnitCount = 27;
constexpr int kFirstBoxUnit = 0;
constexpr int kFirstRowUnit = 9;
constexpr int kFirstColumnUnit = 18;
constexpr unsigned kAllDigits = 0x1ff;
constexpr int kPeerCount = 20;  // the cells sharing a row, column or box with a cell

// A set of cells, bit c for cell c: cells 0..63 in low, 64..80 in high.
struct CellSet {
  uint64_t low = 0;
  uint64_t high = 0;

  constexpr void Add(int cell) {
    if (cell < 64) low |= 1ull << cell;
    else high |= 1ull << (cell - 64);
  }
  constexpr bool Has(int cell) const {
    return cell < 64 ? (low >> cell) & 1 : (high >> (cell - 64)) & 1;
  }
  constexpr bool Empty() const { return (low | high) == 0; }
  constexpr CellSet operator&(CellSet other) const { return {low & other.low, high & other.high}; }
  constexpr CellSet operator|(CellSet other) const { return {low | other.low, high | other.high}; }
  constexpr CellSet Without(CellSet other) const { return {low & ~other.low, high & ~other.high}; }
  // True when the set holds exactly one cell (without a population count, which not
  // every target has).
  constexpr bool Single() const {
    return low != 0 ? (low & (low - 1)) == 0 && high == 0 : high != 0 && (high & (high - 1)) == 0;
  }
  // The lowest cell; only for a set that is not empty.
  int First() const { return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(high); }
};

// Calls visit(cell) for every cell of `cells`, ascending.
template <class Visit>
void ForEachCell(CellSet cells, Visit visit) {
  for (uint64_t bits = cells.low; bits != 0; bits &= bits - 1) visit(__builtin_ctzll(bits));
  for (uint64_t bits = cells.high; bits != 0; bits &= bits - 1) visit(64 + __builtin_ctzll(bits));
}

// The number of bits of each 9-bit mask: a table, since not every target has a
// population-count instruction.
struct DigitCounts {
  uint8_t count[512] = {};
};
constexpr DigitCounts BuildDigitCounts() {
  DigitCounts counts;
  for (unsigned mask = 1; mask < 512; ++mask) counts.count[mask] = static_cast<uint8_t>(counts.count[mask & (mask - 1)] + 1);
  return counts;
}
inline constexpr DigitCounts kDigitCounts = BuildDigitCounts();

// The number of digits (or positions) in a 9-bit mask.
inline int DigitCount(unsigned mask) { return kDigitCounts.count[mask & kAllDigits]; }
inline int LowestDigitIndex(unsigned mask) { return __builtin_ctz(mask); }

// The board's fixed geometry: each unit's cells in position order (a box's positions go
// row by row), each unit and each cell's peers as sets, and each cell's three units.
struct BoardGeometry {
  int8_t unitCells[kUnitCount][9] = {};
  CellSet unitSet[kUnitCount] = {};
  CellSet peers[81] = {};
  int8_t boxOf[81] = {};
  int8_t rowOf[81] = {};
  int8_t columnOf[81] = {};
};

// The one geometry table, built at compile time.
const BoardGeometry& Geometry();

// The candidates of a grid by unit and digit, as the finders beyond the singles read them.
// Only empty cells (no digit 1..9) count as places of a digit.
struct LogicScan {
  uint16_t candidates[81] = {};             // empty cells' candidates, 0 for placed cells
  uint16_t places[kUnitCount][9] = {};      // [unit][digit - 1]: positions holding the candidate
  uint16_t placed[kUnitCount] = {};         // digits placed in the unit, bit d - 1
  CellSet digitCells[9] = {};               // [digit - 1]: empty cells holding the candidate
  CellSet bivalueCells;                     // empty cells with exactly two candidates
  CellSet emptyCells;                       // cells without a digit, candidates or not
  bool oneSolution = false;                 // the grid's: the uniqueness techniques may be used
};

// Fills `scan` from `grid`; both are the caller's.
void ScanLogicGrid(const LogicGrid& grid, LogicScan* scan);

// A strong link: true when the digit of `index`, not placed in `unit`, has exactly two
// places there, written into `ends` in position order. Inline: the patterns and chains
// ask it of every unit again and again.
inline bool StrongLinkIn(const LogicScan& scan, int unit, int index, int ends[2]) {
  const unsigned places = scan.places[unit][index];
  if ((scan.placed[unit] >> index & 1) != 0 || DigitCount(places) != 2) return false;
  ends[0] = Geometry().unitCells[unit][LowestDigitIndex(places)];
  ends[1] = Geometry().unitCells[unit][LowestDigitIndex(places & (places - 1))];
  return true;
}

// Makes `step` a placement of `digit` in `cell` by `technique`, the cell its own proof.
void SetPlacement(Technique technique, int cell, int digit, LogicStep* step);
// Makes `step` the removal of `digit` from `removed` by `technique`, with no proof yet.
void SetElimination(Technique technique, int digit, CellSet removed, LogicStep* step);
// Appends `cell` to the proof cells of `step` (beyond kMaxProofCells it is dropped).
void AddProofCell(int cell, LogicStep* step);
// Appends every cell of `cells` to the proof cells of `step`, ascending.
void AddProofCells(CellSet cells, LogicStep* step);

// The recursion of ForEachLockedSet over the items that can belong to a set, `items`
// (indices into `masks`, ascending): from the `first`th of them on, with `picked` chosen.
template <class Visit>
bool ForEachLockedSetOf(const uint16_t masks[], const int8_t items[], int count, int size, Visit& visit, int first,
                        int picked, unsigned chosen, unsigned cover) {
  if (picked == size) return DigitCount(cover) == size && visit(chosen, cover);
  for (int k = first; k + size - picked <= count; ++k) {
    const unsigned grown = cover | masks[items[k]];
    if (DigitCount(grown) > size) continue;
    if (ForEachLockedSetOf(masks, items, count, size, visit, k + 1, picked + 1, chosen | 1u << items[k], grown)) {
      return true;
    }
  }
  return false;
}

// Calls visit(chosen, cover) for every choice of `size` of the `count` items whose masks
// together cover exactly `size` bits, in lexicographic order of the items chosen; `chosen`
// has bit k for item k and `cover` is the masks' union. Stops, returning true, as soon as
// visit returns true. Items whose mask is empty or has more than `size` bits never belong
// to one, so they are set aside before the search.
template <class Visit>
bool ForEachLockedSet(const uint16_t masks[], int count, int size, Visit& visit) {
  int8_t items[16];
  int eligible = 0;
  for (int item = 0; item < count && item < 16; ++item) {
    if (masks[item] != 0 && DigitCount(masks[item]) <= size) items[eligible++] = static_cast<int8_t>(item);
  }
  return eligible >= size && ForEachLockedSetOf(masks, items, eligible, size, visit, 0, 0, 0u, 0u);
}
