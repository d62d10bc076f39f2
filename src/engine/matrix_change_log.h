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
  // Inline: the generator calls it for nearly every placement it draws.
  void FillAndEmpty(int cell, int digit) {
    if (present_[cell] != kAllRows) {
      SetCellDigit(cell, digit);
      SetCellDigit(cell, 0);
      return;
    }
    const int kept = digit - 1;
    // Written every time, the old stamp unless the earlier emptying restored the row:
    // whether it did follows no pattern, and a branch on it would mostly guess wrong.
    uint64_t& keptStamp = restoredAt_[cell * 9 + kept];
    const uint64_t earlier = emptiedAt_[cell];
    const bool restoredByEarlier = earlier != 0 && emptiedDigit_[cell] != kept;
    keptStamp = restoredByEarlier ? earlier + static_cast<uint64_t>(kept) : keptStamp;
    emptiedAt_[cell] = clock_ + 1;
    emptiedDigit_[cell] = static_cast<uint8_t>(kept);
    clock_ += 9;
  }
  // Brings `solver`, which must be the one the log started on and must not have changed
  // since, to the recorded state; then the log starts again from there.
  void ApplyTo(ExactCoverSolver& solver);

 private:
  void SettleEmptying(int cell);

  uint16_t present_[81] = {};        // per cell, bit d - 1 while row (cell, d) is present
  uint64_t restoredAt_[729] = {};    // per row, its last restore since Start; 0 for none
  // The last FillAndEmpty of each cell, not yet written into restoredAt_: all the cell's
  // rows but the digit's own were restored at emptiedAt + their digit index (0 for none).
  uint64_t emptiedAt_[81] = {};
  uint8_t emptiedDigit_[81] = {};
  uint64_t clock_ = 0;
};
