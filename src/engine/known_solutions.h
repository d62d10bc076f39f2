#pragma once
#include <cstdint>

// Complete grids (solutions of the puzzle's rules) that earlier searches found. One that
// agrees with every digit of a grid is a solution of that grid, and so is one whose
// digits, renamed one to one, agree with it; so a trial that only needs to know whether
// a grid has a solution, or at least two, can often do without its search. Grids are
// 81 digits, 0 for an empty cell.
struct KnownSolutions {
  static constexpr int kCapacity = 32;

  int32_t grids[kCapacity][81];
  int count = 0;  // grids kept
  int next = 0;   // slot that the next new grid takes

  // Keeps `solution` unless it is kept already, in place of the oldest when full.
  void Add(const int32_t solution[81]);
  // How many of the kept grids are solutions of `grid`, counting up to `limit`.
  int CountMatching(const int32_t grid[81], int limit) const;
  // True when a kept grid other than `solution` is a solution of `grid`.
  bool MatchesOtherThan(const int32_t grid[81], const int32_t solution[81]) const;
  // True when some kept grid, its digits renamed one to one, is a solution of `grid`.
  bool MatchesRenamed(const int32_t grid[81]) const;
};
