#include "game/puzzle_command_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string MarksOf(const uint8_t* pencilMarks, int cell) {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (pencilMarks[cell * 9 + d - 1]) s += char('0' + d);
  return s;
}

// A complete valid grid.
void FillGrid(int32_t grid[81]) {
  for (int cell = 0; cell < 81; ++cell) {
    int row = cell / 9, col = cell % 9;
    grid[cell] = (row * 3 + row / 3 + col) % 9 + 1;
  }
}

TEST(AutoFill, MarksEveryCandidateOfEmptyCellsAndClearsFilledOnes) {
  int32_t digits[81] = {};
  // Rows 0 and 4 hold 1..8 in columns 0..7; a 9 stands in box 2 (cell 24, column 6).
  for (int col = 0; col < 8; ++col) digits[col] = digits[36 + col] = col + 1;
  digits[24] = 9;
  uint8_t marks[81 * 9];
  for (uint8_t& m : marks) m = 1;  // stale marks everywhere, filled cells included
  AutoFillMarks(digits, marks);
  struct Case {
    int cell;
    const char* marks;
  } cases[] = {
      {8, ""},            // 1..8 in its row, 9 in its box
      {44, "9"},          // 1..8 in its row, 9 neither in its column nor in its box
      {0, ""},            // shows a digit: its marks go
      {24, ""},
      {80, "123456789"},  // nothing in its row, column or box
      {72, "23456789"},   // 1 twice in its column
      {13, "123789"},     // its box holds 4 5 6 (and its column 5)
  };
  for (const Case& c : cases) EXPECT_EQ(MarksOf(marks, c.cell), c.marks) << c.cell;
}

TEST(AutoFill, IgnoresWhatIsNotShown) {
  // Only the shown digits go in: the caller passes cellDigits, not the pending entries,
  // so an empty board marks every candidate in every cell.
  int32_t digits[81] = {};
  uint8_t marks[81 * 9] = {};
  AutoFillMarks(digits, marks);
  for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(MarksOf(marks, cell), "123456789") << cell;
}

TEST(SolvePlan, EveryCellGetsItsSolutionDigitAndOnlyDifferentOnesSpin) {
  int32_t solution[81];
  FillGrid(solution);
  int32_t shown[81];
  FillGrid(shown);
  shown[3] = 0;                       // empty
  shown[40] = solution[40] % 9 + 1;   // wrong digit
  int32_t pending[81];
  for (int32_t& p : pending) p = -1;
  bool spins[81];
  ASSERT_TRUE(PlanSolve(shown, solution, false, pending, spins));
  for (int cell = 0; cell < 81; ++cell) {
    EXPECT_EQ(pending[cell], solution[cell]) << cell;
    EXPECT_EQ(spins[cell], cell == 3 || cell == 40) << cell;
  }

  // Solved already: nothing changes.
  for (int32_t& p : pending) p = -1;
  EXPECT_FALSE(PlanSolve(shown, solution, true, pending, spins));
  for (int32_t p : pending) EXPECT_EQ(p, -1);
}

}  // namespace
