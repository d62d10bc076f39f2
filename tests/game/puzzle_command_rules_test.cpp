#include "game/puzzle_command_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/board_units.h"
#include "engine/exact_cover_solver.h"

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

int GridDigit(int cell) {
  int32_t grid[81];
  FillGrid(grid);
  return grid[cell];
}
int WrongDigit(int cell) { return GridDigit(cell) % 9 + 1; }

// A board and its givens, with the player's `entries` (cell, digit) on top.
struct Board {
  int32_t digits[81];
  uint8_t givens[81];

  // The known puzzle: the complete grid with the cells of `empty` empty, all others givens.
  static Board Puzzle(std::initializer_list<int> empty,
                      std::initializer_list<std::pair<int, int>> entries = {}) {
    Board b;
    FillGrid(b.digits);
    for (uint8_t& g : b.givens) g = 1;
    for (int cell : empty) b.digits[cell] = b.givens[cell] = 0;
    for (const auto& [cell, digit] : entries) b.digits[cell] = digit;
    return b;
  }
  // A custom puzzle: no givens, only the player's digits.
  static Board Custom(std::initializer_list<std::pair<int, int>> entries) {
    Board b = {};
    for (const auto& [cell, digit] : entries) b.digits[cell] = digit;
    return b;
  }
};

// Imposes `digits` on `solver` and counts, as every commit and load does.
void Count(ExactCoverSolver& solver, const int32_t digits[81]) {
  for (int cell = 0; cell < 81; ++cell) solver.SetCellDigit(cell / 9, cell % 9, digits[cell]);
  solver.Solve();
}

// True when `grid` is complete and keeps the rules.
bool IsCompleteGrid(const int32_t grid[81]) {
  for (int cell = 0; cell < 81; ++cell)
    if (grid[cell] < 1 || grid[cell] > 9 || DigitElsewhereInUnits(grid, cell, grid[cell])) return false;
  return true;
}

struct Plan {
  bool entered;
  int32_t pending[81];
  bool spins[81];
};

Plan PlanFor(const Board& board, const ExactCoverSolver& solver, bool solved = false) {
  Plan plan;
  for (int32_t& p : plan.pending) p = -1;
  plan.entered = PlanSolve(board.digits, board.givens, solver, solved, plan.pending, plan.spins);
  return plan;
}

// The solver's answer as the last count left it, which the status line shows until the
// entries are committed, and its matrix, which the next commit counts on.
struct SolverAnswer {
  int32_t count;
  int32_t digits[81];
  explicit SolverAnswer(const ExactCoverSolver& solver) : count(solver.solutionCount) {
    std::memcpy(digits, solver.solutionDigits, sizeof digits);
  }
};
void ExpectUntouched(const ExactCoverSolver& solver, const SolverAnswer& before,
                     const char* where) {
  EXPECT_EQ(solver.solutionCount, before.count) << where;
  EXPECT_EQ(std::memcmp(solver.solutionDigits, before.digits, sizeof before.digits), 0) << where;
  const auto recount = std::make_unique<ExactCoverSolver>(solver);
  recount->Solve();
  EXPECT_EQ(recount->solutionCount, before.count) << where;
}

TEST(SolvePlan, ABoardWithASolutionGetsTheSolversOwnAndOnlyDifferentCellsSpin) {
  const struct Case {
    const char* name;
    Board board;
    int count;
  } cases[] = {
      {"unique, two cells empty and one entered", Board::Puzzle({3, 40, 41}, {{41, GridDigit(41)}}), 1},
      {"custom, many solutions", Board::Custom({{0, 5}, {80, 7}}), 2},
  };
  for (const Case& c : cases) {
    auto solver = std::make_unique<ExactCoverSolver>();
    Count(*solver, c.board.digits);
    ASSERT_EQ(solver->solutionCount, c.count) << c.name;
    const SolverAnswer before(*solver);
    const Plan plan = PlanFor(c.board, *solver);
    ASSERT_TRUE(plan.entered) << c.name;
    for (int cell = 0; cell < 81; ++cell) {
      EXPECT_EQ(plan.pending[cell], before.digits[cell]) << c.name << ", cell " << cell;
      EXPECT_EQ(plan.spins[cell], c.board.digits[cell] != before.digits[cell]) << c.name << ", cell " << cell;
      if (c.board.digits[cell] != 0) {
        EXPECT_FALSE(plan.spins[cell]) << c.name << ", a digit of the board, cell " << cell;
      }
    }
    ExpectUntouched(*solver, before, c.name);
  }
}

// Without a solution of the board the solver's digits are whatever it solved last: after
// a start nothing at all, after a load another game's solution. Neither may go in.
TEST(SolvePlan, ABoardWithoutASolutionGetsTheSolutionOfItsGivens) {
  enum class Before { Nothing, AnotherGame };
  const struct Case {
    const char* name;
    Before before;
    Board board;
  } cases[] = {
      {"resumed with a wrong entry", Before::Nothing, Board::Puzzle({3, 4, 30, 40}, {{40, WrongDigit(40)}})},
      {"loaded after another game", Before::AnotherGame, Board::Puzzle({3, 4, 30, 40}, {{40, WrongDigit(40)}})},
      {"complete but wrong", Before::Nothing,
       Board::Puzzle({3, 40}, {{3, GridDigit(3)}, {40, WrongDigit(40)}})},
  };
  int32_t grid[81];
  FillGrid(grid);
  for (const Case& c : cases) {
    auto solver = std::make_unique<ExactCoverSolver>();
    if (c.before == Before::AnotherGame) {
      int32_t other[81];
      for (int cell = 0; cell < 81; ++cell) other[cell] = WrongDigit(cell);
      Count(*solver, other);
    }
    Count(*solver, c.board.digits);
    ASSERT_EQ(solver->solutionCount, 0) << c.name;
    const SolverAnswer before(*solver);
    const Plan plan = PlanFor(c.board, *solver);
    ASSERT_TRUE(plan.entered) << c.name;
    for (int cell = 0; cell < 81; ++cell) {
      EXPECT_EQ(plan.pending[cell], grid[cell]) << c.name << ", cell " << cell;
      EXPECT_EQ(plan.spins[cell], c.board.digits[cell] != grid[cell]) << c.name << ", cell " << cell;
    }
    ExpectUntouched(*solver, before, c.name);
  }
}

TEST(SolvePlan, ACustomBoardWithoutASolutionGetsACompleteGrid) {
  // No givens: the player's two 5s in the top row are all there is.
  const Board board = Board::Custom({{0, 5}, {8, 5}});
  auto solver = std::make_unique<ExactCoverSolver>();
  Count(*solver, board.digits);
  ASSERT_EQ(solver->solutionCount, 0);
  const SolverAnswer before(*solver);
  const Plan plan = PlanFor(board, *solver);
  ASSERT_TRUE(plan.entered);
  EXPECT_TRUE(IsCompleteGrid(plan.pending));
  for (int cell = 0; cell < 81; ++cell)
    EXPECT_EQ(plan.spins[cell], board.digits[cell] != plan.pending[cell]) << cell;
  ExpectUntouched(*solver, before, "custom");
}

TEST(SolvePlan, NothingIsEnteredOnASolvedPuzzleOrWhenTheGivensHaveNoSolution) {
  const struct Case {
    const char* name;
    Board board;
    bool solved;
  } cases[] = {
      // Two givens 1 in the top row, the second where the grid has its 2.
      {"givens without a solution", Board::Puzzle({3, 4}, {{1, GridDigit(0)}}), false},
      {"solved", Board::Puzzle({}), true},
  };
  for (const Case& c : cases) {
    auto solver = std::make_unique<ExactCoverSolver>();
    Count(*solver, c.board.digits);
    const SolverAnswer before(*solver);
    const Plan plan = PlanFor(c.board, *solver, c.solved);
    EXPECT_FALSE(plan.entered) << c.name;
    for (int32_t p : plan.pending) EXPECT_EQ(p, -1) << c.name;
    ExpectUntouched(*solver, before, c.name);
  }
}

}  // namespace
