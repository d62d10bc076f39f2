// CountSolutions and HasSolutionDifferingIn answer the generator's trials instead of a
// full Solve. They must give the count that Solve gives (or that Solve gives once the
// excluded rows are really taken out), find solutions the grid really has, and leave
// every field of the solver alone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/exact_cover_solver.h"
#include "engine/random_source.h"
#include "matrix_snapshot.h"

namespace {

const char kCompleteGrid[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

int CandidateRow(int cell, int digit) { return cell * 9 + digit - 1; }

// The grid's own digits: the one candidate row left in each cell that has exactly one.
void GridDigits(const ExactCoverSolver& solver, int32_t grid[81]) {
  for (int cell = 0; cell < 81; ++cell) {
    int present = 0;
    int digit = 0;
    for (int d = 1; d <= 9; ++d) {
      if (solver.rowPresent[CandidateRow(cell, d)]) {
        ++present;
        digit = d;
      }
    }
    grid[cell] = present == 1 ? digit : 0;
  }
}

// True when `solution` is a complete grid that keeps the rules and every given of `grid`.
bool SolvesGrid(const int32_t solution[81], const int32_t grid[81]) {
  for (int unit = 0; unit < 9; ++unit) {
    unsigned rowSeen = 0, colSeen = 0, boxSeen = 0;
    for (int k = 0; k < 9; ++k) {
      const int boxCell = (unit / 3 * 3 + k / 3) * 9 + unit % 3 * 3 + k % 3;
      rowSeen |= 1u << solution[unit * 9 + k];
      colSeen |= 1u << solution[k * 9 + unit];
      boxSeen |= 1u << solution[boxCell];
    }
    if (rowSeen != 0x3feu || colSeen != 0x3feu || boxSeen != 0x3feu) return false;
  }
  for (int cell = 0; cell < 81; ++cell) {
    if (grid[cell] > 0 && grid[cell] != solution[cell]) return false;
  }
  return true;
}

// What a trial must not change: the answer of the last Solve and the whole matrix.
struct SolverFields {
  int32_t count;
  int32_t digits[81];
  MatrixSnapshot matrix;

  explicit SolverFields(const ExactCoverSolver& solver)
      : count(solver.solutionCount), matrix(Snapshot(solver)) {
    std::memcpy(digits, solver.solutionDigits, sizeof digits);
  }
  bool operator==(const SolverFields& o) const {
    return count == o.count && std::memcmp(digits, o.digits, sizeof digits) == 0 &&
           matrix == o.matrix;
  }
};

// Random walks of imposing and freeing digits (mostly those of one complete grid, some
// wrong), each board also with a few random candidates excluded.
TEST(SolutionTrialsTest, CountSolutionsGivesSolvesCountAndFirstSolution) {
  for (uint32_t seed : {11u, 12u, 13u, 14u, 15u}) {
    auto solver = std::make_unique<ExactCoverSolver>();
    RandomSource random;
    random.Seed(seed);
    for (int step = 0; step < 150; ++step) {
      const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
      const int cell = random.Next() % 81;
      const int roll = random.Next() % 10;
      int digit = kCompleteGrid[cell] - '0';
      if (roll < 3) digit = 0;
      if (roll == 9) digit = random.Next() % 9 + 1;
      solver->SetCellDigit(cell / 9, cell % 9, digit);

      const SolverFields before(*solver);
      int32_t found[2 * 81];
      const int count = solver->CountSolutions(nullptr, 2, found);
      const int any = solver->CountSolutions(nullptr, 1, nullptr);
      ASSERT_TRUE(SolverFields(*solver) == before) << where;
      solver->Solve();
      ASSERT_EQ(count, solver->solutionCount) << where;
      ASSERT_EQ(any, count > 0 ? 1 : 0) << where;
      if (count > 0) {
        ASSERT_EQ(std::memcmp(found, solver->solutionDigits, sizeof solver->solutionDigits), 0)
            << where;
      }
      if (count == 2) {
        int32_t grid[81];
        GridDigits(*solver, grid);
        EXPECT_TRUE(SolvesGrid(found + 81, grid)) << where;
        EXPECT_NE(std::memcmp(found, found + 81, 81 * sizeof found[0]), 0) << where;
      }

      // Excluding candidates counts like a copy of the matrix without those rows.
      uint16_t excluded[81] = {};
      auto without = std::make_unique<ExactCoverSolver>(*solver);
      for (int k = 0; k < 3; ++k) {
        const int c = random.Next() % 81;
        const int d = random.Next() % 9 + 1;
        excluded[c] = static_cast<uint16_t>(excluded[c] | 1u << (d - 1));
        without->RemoveRow(CandidateRow(c, d));
      }
      without->Solve();
      ASSERT_EQ(solver->CountSolutions(excluded, 2, found), without->solutionCount) << where;
    }
  }
}

// The reducer's situation: a grid with a known unique solution loses a group of givens
// (one, two or four cells, a cell possibly twice, as orbits do); the grid stays unique
// exactly when no solution differs from the known one in those cells.
TEST(SolutionTrialsTest, DifferingSolutionAnswersUniquenessAfterRemovingGivens) {
  const int groupSizes[] = {1, 2, 4};
  for (uint32_t seed : {21u, 22u, 23u, 24u, 25u, 26u}) {
    auto solver = std::make_unique<ExactCoverSolver>();
    int32_t solution[81];
    int32_t grid[81];
    for (int i = 0; i < 81; ++i) {
      solution[i] = grid[i] = kCompleteGrid[i] - '0';
      solver->SetCellDigit(i / 9, i % 9, grid[i]);
    }
    RandomSource random;
    random.Seed(seed);
    int stillUnique = 0, nowMany = 0;
    for (int trial = 0; trial < 120; ++trial) {
      const std::string where = "seed " + std::to_string(seed) + " trial " + std::to_string(trial);
      int cells[4];
      const int count = groupSizes[trial % 3];
      for (int k = 0; k < count; ++k) {
        do {
          cells[k] = random.Next() % 81;
        } while (grid[cells[k]] == 0);
      }
      if (count == 4) cells[3] = cells[1];
      for (int k = 0; k < count; ++k) solver->SetCellDigit(cells[k] / 9, cells[k] % 9, 0);
      int32_t trialGrid[81];
      std::memcpy(trialGrid, grid, sizeof grid);
      for (int k = 0; k < count; ++k) trialGrid[cells[k]] = 0;

      const SolverFields before(*solver);
      int32_t witness[81];
      const bool differs = solver->HasSolutionDifferingIn(solution, cells, count, witness);
      ASSERT_TRUE(SolverFields(*solver) == before) << where;
      solver->Solve();
      ASSERT_EQ(differs, solver->solutionCount == 2) << where;
      if (differs) {
        nowMany++;
        EXPECT_TRUE(SolvesGrid(witness, trialGrid)) << where;
        bool changedARemovedCell = false;
        for (int k = 0; k < count; ++k) changedARemovedCell |= witness[cells[k]] != solution[cells[k]];
        EXPECT_TRUE(changedARemovedCell) << where;
        for (int k = 0; k < count; ++k) {
          solver->SetCellDigit(cells[k] / 9, cells[k] % 9, grid[cells[k]]);
        }
      } else {
        stillUnique++;
        std::memcpy(grid, trialGrid, sizeof grid);
      }
    }
    // Both answers must have been put to the test.
    EXPECT_GT(stillUnique, 10) << seed;
    EXPECT_GT(nowMany, 10) << seed;
  }
}

TEST(SolutionTrialsTest, NoCellsMeansNoDifferingSolution) {
  auto solver = std::make_unique<ExactCoverSolver>();
  int32_t solution[81];
  for (int i = 0; i < 81; ++i) solution[i] = kCompleteGrid[i] - '0';
  EXPECT_FALSE(solver->HasSolutionDifferingIn(solution, nullptr, 0, nullptr));
  const int cell = 40;
  EXPECT_TRUE(solver->HasSolutionDifferingIn(solution, &cell, 1, nullptr));
}

}  // namespace
