/*
 * Drives PuzzleState through SetEngineCell and SyncEngineAndSolve, then checks that engineGrid,
 * engineFilled and the solver's matrix still agree. The matrix is read through Snapshot, which
 * shows which candidate rows a change left present. The solver's answer is judged by its count
 * and, for the empty board, by the rules of the puzzle.
 */
#include "engine/puzzle_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "matrix_snapshot.h"

namespace {

bool IsValidCompleteGrid(const int32_t g[81]) {
  for (int a = 0; a < 81; ++a) {
    if (g[a] < 1 || g[a] > 9) return false;
    for (int b = a + 1; b < 81; ++b) {
      const bool sameRow = a / 9 == b / 9, sameCol = a % 9 == b % 9;
      // A box needs both the same band and the same stack: cells 0 and 10 share no row or column,
      // yet both give 0 in each division.
      const bool sameBox = a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3;
      if (g[a] == g[b] && (sameRow || sameCol || sameBox)) return false;
    }
  }
  return true;
}

std::vector<int> PresentDigits(const PuzzleState& state, int cell) {
  const MatrixSnapshot snap = Snapshot(state.solver);
  std::vector<int> digits;
  for (int k = 1; k <= 9; ++k) {
    // Nine rows per cell, in digit order: digit 6 in cell 40 is row 365.
    if (snap.rowPresent[cell * 9 + k - 1]) digits.push_back(k);
  }
  return digits;
}

class PuzzleStateTest : public ::testing::Test {
 protected:
  std::unique_ptr<PuzzleState> owned = std::make_unique<PuzzleState>();
  PuzzleState& state = *owned;
};

TEST_F(PuzzleStateTest, SettingCellsKeepsTheCountAndTheCandidateRows) {
  const struct {
    const char* what;
    int before;  // digit already in cell 40 (0 = empty)
    int after;
    int filled;  // engineFilled afterwards
    std::vector<int> present;
  } cases[] = {
      {"empty to empty", 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"empty to digit", 0, 6, 1, {6}},
      {"digit to another", 3, 7, 1, {7}},
      {"digit to the same", 3, 3, 1, {3}},
      {"digit to empty", 3, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) {
    auto s = std::make_unique<PuzzleState>();
    s->SetEngineCell(40, c.before);
    s->SetEngineCell(40, c.after);
    EXPECT_EQ(s->engineFilled, c.filled) << c.what;
    EXPECT_EQ(s->engineGrid[40], c.after) << c.what;
    EXPECT_EQ(PresentDigits(*s, 40), c.present) << c.what;
  }
}

TEST_F(PuzzleStateTest, SettingACellToWhatItHoldsLeavesTheMatrixUntouched) {
  state.SetEngineCell(12, 0);
  state.SetEngineCell(13, 8);
  const MatrixSnapshot before = Snapshot(state.solver);
  state.SetEngineCell(12, 0);
  state.SetEngineCell(13, 8);
  EXPECT_TRUE(Snapshot(state.solver) == before);
}

TEST_F(PuzzleStateTest, BoardWithTwoFivesInARowHasNoSolution) {
  // Cells 9 and 17 are the two ends of row 1, in different columns and boxes, so only the row rule
  // is broken.
  state.board.cellDigits[9] = 5;
  state.board.cellDigits[17] = 5;
  state.SyncEngineAndSolve();
  EXPECT_EQ(state.solver.solutionCount, 0);
  EXPECT_EQ(state.engineFilled, 2);
}

TEST_F(PuzzleStateTest, EmptyBoardHasManySolutionsAndAValidFirstOne) {
  state.SyncEngineAndSolve();
  // Counting ends at 2, which stands for two or more.
  EXPECT_EQ(state.solver.solutionCount, 2);
  EXPECT_TRUE(IsValidCompleteGrid(state.solver.solutionDigits));
}

TEST_F(PuzzleStateTest, SyncCopiesEveryCellAndIgnoresBadIndexes) {
  // Cells 0, 10, ..., 80 get the digits 1 to 9, so nine are filled; the calls with 81 and -1 below
  // must not move that count.
  for (int i = 0; i < 81; i += 10) state.board.cellDigits[i] = 1 + i % 9;
  state.SyncEngineAndSolve();
  for (int i = 0; i < 81; ++i) EXPECT_EQ(state.engineGrid[i], state.board.cellDigits[i]) << i;
  state.SetEngineCell(81, 4);
  state.SetEngineCell(-1, 4);
  EXPECT_EQ(state.engineFilled, 9);
}

}  // namespace
