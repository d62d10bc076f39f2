#pragma once
#include <cstdint>

#include "engine/exact_cover_solver.h"

// What a run of SetCellDigit calls does to the puzzle matrix, recorded without touching
// its links, and applied in one go afterwards. Where a present row stands in its columns
// depends only on when it was last restored (a restore puts it at the top, a removal
// leaves the others' order alone), so the log keeps, per candidate row, whether it is
// present and the stamp of its last restore. Applying it leaves the solver exactly as
// the recorded calls would have, at a fraction of their cost when the same cells are
// filled and emptied over and over, as the generator does.
class MatrixChangeLog {
 public:
  static constexpr unsigned kAllRows = 0x1ff;  // the nine rows of a cell, by digit - 1

  // Starts recording on top of `solver`'s present rows; the log refers to that solver
  // until it is applied.
  void Start(const ExactCoverSolver& solver);
  // Records ExactCoverSolver::SetCellDigit(cell / 9, cell % 9, digit) for cell 0..80 and
  // digit 0..9.
  void SetCellDigit(int cell, int digit);
  // Records SetCellDigit(cell, digit) and then SetCellDigit(cell, 0), for digit 1..9.
  // On an empty cell (every row present) the pair restores every row but the digit's
  // own, in digit order. Only the last such emptying of a cell needs writing out, and
  // only one row of the one before: the row of the new digit, which the new emptying
  // leaves alone, was restored by the earlier one unless that one left it alone too.
  void FillAndEmpty(int cell, int digit) { FillAndEmptyEach(&cell, &digit, 1); }
  // FillAndEmpty(cells[k], digits[k]) for k from 0 to count - 1, in that order. Inline,
  // with the clock kept out of memory until the end: the generator calls it for nearly
  // every placement it draws.
  void FillAndEmptyEach(const int cells[], const int digits[], int count) {
    uint64_t clock = clock_;
    for (int k = 0; k < count; ++k) {
      const int cell = cells[k];
      if (present_[cell] != kAllRows) {
        clock_ = clock;
        SetCellDigit(cell, digits[k]);
        SetCellDigit(cell, 0);
        clock = clock_;
        continue;
      }
      // Every field written every time: whether the digit changed follows no pattern,
      // and a branch on it would mostly guess wrong.
      Emptying& emptying = emptyings_[cell];
      const uint32_t kept = static_cast<uint32_t>(digits[k] - 1);
      emptying.keptAt = kept != emptying.kept ? emptying.at : emptying.keptAt;
      emptying.at = clock + 1;
      emptying.kept = kept;
      clock += 9;
    }
    clock_ = clock;
  }
  // Brings `solver`, which must be the one the log started on and must not have changed
  // since, to the recorded state; then the log starts again from there.
  void ApplyTo(ExactCoverSolver& solver);

 private:
  void SettleEmptying(int cell);

  uint16_t present_[81] = {};        // per cell, bit d - 1 while row (cell, d) is present
  uint64_t restoredAt_[729] = {};    // per row, its last restore since Start; 0 for none
  // The last FillAndEmpty of a cell, not yet written into restoredAt_: all the cell's
  // rows but the kept digit's (its index) were restored at `at` + their digit index, and
  // the kept one at `keptAt` + its index by the latest earlier one that kept another
  // digit. 0 for none: then restoredAt_ stands.
  struct Emptying {
    uint64_t at;
    uint64_t keptAt;
    uint32_t kept;
  };
  Emptying emptyings_[81] = {};
  uint64_t clock_ = 0;
};
