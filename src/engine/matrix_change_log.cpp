#include "engine/matrix_change_log.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kRowBits = 10;  // a sort key is the restore stamp above the row index

// The rows of a cell that SetCellDigit leaves present: all for 0, the digit's own for
// 1..9, none for anything larger.
unsigned WantedRows(int digit) {
  if (digit <= 0) return MatrixChangeLog::kAllRows;
  return digit <= 9 ? 1u << (digit - 1) : 0u;
}

}  // namespace

// Bit by bit with a test: GCC 12 with UndefinedBehaviorSanitizer miscompiles the
// branch-free `rows |= (test ? 1u : 0u) << k` in this loop (every bit comes out set).
void MatrixChangeLog::Start(const ExactCoverSolver& solver) {
  for (int cell = 0; cell < 81; ++cell) {
    unsigned rows = 0;
    for (int k = 0; k < 9; ++k) {
      if (solver.rowPresent[cell * 9 + k] != 0) rows |= 1u << k;
    }
    present_[cell] = static_cast<uint16_t>(rows);
  }
  std::fill(std::begin(restoredAt_), std::end(restoredAt_), 0);
  std::fill(std::begin(emptyings_), std::end(emptyings_), Emptying{});
  clock_ = 0;
}

void MatrixChangeLog::SettleEmptying(int cell) {
  Emptying& emptying = emptyings_[cell];
  if (emptying.at == 0) return;
  uint64_t* const stamps = restoredAt_ + cell * 9;
  for (uint32_t k = 0; k < 9; ++k) {
    if (k != emptying.kept) stamps[k] = emptying.at + k;
  }
  if (emptying.keptAt != 0) stamps[emptying.kept] = emptying.keptAt + emptying.kept;
  emptying = Emptying{};
}

// SetCellDigit restores the cell's rows in digit order, so the later digits of one call
// end up higher in their columns.
void MatrixChangeLog::SetCellDigit(int cell, int digit) {
  SettleEmptying(cell);
  const unsigned wanted = WantedRows(digit);
  uint64_t* const stamps = restoredAt_ + cell * 9;
  for (unsigned restored = wanted & ~present_[cell]; restored != 0; restored &= restored - 1) {
    stamps[__builtin_ctz(restored)] = ++clock_;
  }
  present_[cell] = static_cast<uint16_t>(wanted);
}

// Every row restored since Start comes out, and so does every row that ends absent; the
// restored rows that end present go back in the order of their last restores. The rows
// that never moved keep their order, below all of them, just as the recorded calls
// would have left them.
void MatrixChangeLog::ApplyTo(ExactCoverSolver& solver) {
  for (int cell = 0; cell < 81; ++cell) SettleEmptying(cell);
  uint64_t restores[729];
  int count = 0;
  for (int row = 0; row < 729; ++row) {
    const bool present = (present_[row / 9] >> (row % 9)) & 1;
    if (restoredAt_[row] != 0 || !present) solver.RemoveRow(row);
    if (restoredAt_[row] != 0 && present) {
      restores[count++] = restoredAt_[row] << kRowBits | static_cast<uint64_t>(row);
    }
  }
  std::sort(restores, restores + count);
  for (int k = 0; k < count; ++k) solver.RestoreRow(static_cast<int>(restores[k] & ((1u << kRowBits) - 1)));
  std::fill(std::begin(restoredAt_), std::end(restoredAt_), 0);
  clock_ = 0;
}
