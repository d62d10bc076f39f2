// The log must leave the solver exactly as the calls it recorded would have: the same
// present rows, the same sizes and, what decides the first of many solutions, the same
// order of rows in every column.
#include "engine/matrix_change_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "matrix_snapshot.h"

namespace {

// One solver that gets every call at once, one that gets them through the log.
struct SolverPair {
  std::unique_ptr<ExactCoverSolver> direct = std::make_unique<ExactCoverSolver>();
  std::unique_ptr<ExactCoverSolver> logged = std::make_unique<ExactCoverSolver>();
  std::unique_ptr<MatrixChangeLog> log = std::make_unique<MatrixChangeLog>();

  void Set(int cell, int digit) {
    direct->SetCellDigit(cell / 9, cell % 9, digit);
    log->SetCellDigit(cell, digit);
  }
  void FillAndEmpty(int cell, int digit) {
    direct->SetCellDigit(cell / 9, cell % 9, digit);
    direct->SetCellDigit(cell / 9, cell % 9, 0);
    log->FillAndEmpty(cell, digit);
  }
  void FillAndEmptyEach(const int cells[], const int digits[], int count) {
    for (int k = 0; k < count; ++k) {
      direct->SetCellDigit(cells[k] / 9, cells[k] % 9, digits[k]);
      direct->SetCellDigit(cells[k] / 9, cells[k] % 9, 0);
    }
    log->FillAndEmptyEach(cells, digits, count);
  }
};

// Random runs of the generator's kind of calls: cells filled and emptied, a digit put over
// another, digits written and taken back again at once (FillAndEmpty, also on cells that
// hold a digit, and FillAndEmptyEach on up to four cells at once), a few cells hit over
// and over, applied every so often.
TEST(MatrixChangeLogTest, AppliedLogLeavesTheSolverAsTheCallsWould) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SolverPair pair;
    RandomSource random;
    random.Seed(seed);
    // A history of its own before the log starts: rows already out of their first order.
    for (int k = 0; k < 60; ++k) {
      const int cell = random.Next() % 81;
      const int digit = random.Next() % 10;
      pair.direct->SetCellDigit(cell / 9, cell % 9, digit);
      pair.logged->SetCellDigit(cell / 9, cell % 9, digit);
    }
    pair.log->Start(*pair.logged);
    for (int step = 0; step < 3000; ++step) {
      const int cell = random.Next() % 3 == 0 ? random.Next() % 6 : random.Next() % 81;
      const int roll = random.Next() % 10;
      if (roll < 2) {
        pair.FillAndEmpty(cell, random.Next() % 9 + 1);
      } else if (roll < 4) {
        int cells[4] = {cell}, digits[4];
        const int count = random.Next() % 4 + 1;
        for (int k = 1; k < count; ++k) cells[k] = random.Next() % 81;
        for (int k = 0; k < count; ++k) digits[k] = random.Next() % 9 + 1;
        pair.FillAndEmptyEach(cells, digits, count);
      } else {
        pair.Set(cell, roll < 6 ? 0 : random.Next() % 10);
      }
      if (step % 500 == 499) {
        pair.log->ApplyTo(*pair.logged);
        ASSERT_TRUE(Snapshot(*pair.logged) == Snapshot(*pair.direct)) << "seed " << seed << " step " << step;
      }
    }
  }
}

// The solver's next search depends on that order: the same first solution of the empty
// grid after the same history.
TEST(MatrixChangeLogTest, FirstSolutionOfTheEmptyGridFollowsTheLoggedHistory) {
  SolverPair pair;
  pair.log->Start(*pair.logged);
  for (int cell = 0; cell < 81; cell += 7) pair.FillAndEmpty(cell, cell % 9 + 1);
  pair.Set(40, 3);
  pair.Set(40, 0);
  pair.log->ApplyTo(*pair.logged);
  pair.direct->Solve();
  pair.logged->Solve();
  EXPECT_EQ(pair.logged->solutionCount, 2);
  EXPECT_EQ(std::vector<int32_t>(pair.logged->solutionDigits, pair.logged->solutionDigits + 81),
            std::vector<int32_t>(pair.direct->solutionDigits, pair.direct->solutionDigits + 81));
}

TEST(MatrixChangeLogTest, ApplyingAnEmptyLogChangesNothing) {
  SolverPair pair;
  pair.logged->SetCellDigit(2, 3, 4);
  pair.logged->SetCellDigit(2, 3, 0);
  const MatrixSnapshot before = Snapshot(*pair.logged);
  pair.log->Start(*pair.logged);
  pair.log->ApplyTo(*pair.logged);
  pair.log->ApplyTo(*pair.logged);
  EXPECT_TRUE(Snapshot(*pair.logged) == before);
}

}  // namespace
