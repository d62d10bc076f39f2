// The engine's search and generator take short cuts (index links, a column scan that
// stops early, no recount for a placement that repeats a digit in a unit). These tests
// hold them to the plain algorithm: same counts, same first solutions, same matrix with
// the same row order, same puzzles and the same random draws.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "matrix_snapshot.h"
#include "reference_solver.h"

namespace {

const char kCompleteGrid[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

struct SolverPair {
  std::unique_ptr<ExactCoverSolver> fast = std::make_unique<ExactCoverSolver>();
  std::unique_ptr<ReferenceSolver> plain = std::make_unique<ReferenceSolver>();

  void Set(int cell, int digit) {
    fast->SetCellDigit(cell / 9, cell % 9, digit);
    plain->SetCellDigit(cell / 9, cell % 9, digit);
  }
  void SolveAndCompare(const std::string& where) {
    fast->Solve();
    plain->Solve();
    ASSERT_EQ(fast->solutionCount, plain->solutionCount) << where;
    ASSERT_EQ(std::memcmp(fast->solutionDigits, plain->solutionDigits, sizeof fast->solutionDigits), 0)
        << where;
    ASSERT_TRUE(Snapshot(*fast) == Snapshot(*plain)) << where;
    // The general dancing-links search on the same matrix (Solve runs its own search
    // specialised for the puzzle) must agree as well.
    auto general = std::make_unique<ExactCoverSolver>(*fast);
    general->solutionCount = 0;
    general->continueSearch = true;
    general->Search();
    ASSERT_EQ(general->solutionCount, plain->solutionCount) << where << " (general search)";
    ASSERT_EQ(std::memcmp(general->solutionDigits, plain->solutionDigits, sizeof general->solutionDigits), 0)
        << where << " (general search)";
    ASSERT_TRUE(Snapshot(*general) == Snapshot(*plain)) << where << " (general search)";
    // Past its budget of choices the search skips the parts without a solution, which
    // the counter finds; with no budget at all, or a small one, every board goes that way.
    for (long choices : {0L, 1L, 60L, 100L}) {
      auto walked = std::make_unique<ExactCoverSolver>(*fast);
      walked->SolveWithin(choices);
      const std::string budget = where + " (" + std::to_string(choices) + " choices)";
      ASSERT_EQ(walked->solutionCount, plain->solutionCount) << budget;
      ASSERT_EQ(std::memcmp(walked->solutionDigits, plain->solutionDigits, sizeof walked->solutionDigits), 0)
          << budget;
      ASSERT_TRUE(Snapshot(*walked) == Snapshot(*plain)) << budget;
    }
  }
};

TEST(ReferenceEquivalenceTest, FreshMatricesAreIdentical) {
  SolverPair pair;
  EXPECT_TRUE(Snapshot(*pair.fast) == Snapshot(*pair.plain));
  pair.SolveAndCompare("empty grid");
}

// Random walks of imposing and freeing digits: mostly the digit of one complete grid
// (so boards keep solutions and the first-found one matters), sometimes a wrong digit
// (boards with none), often freeing (which reorders rows in their columns).
TEST(ReferenceEquivalenceTest, RandomImposeAndFreeSequencesAgree) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SolverPair pair;
    RandomSource random;
    random.Seed(seed);
    int filled[81] = {};
    for (int step = 0; step < 120; ++step) {
      const int cell = random.Next() % 81;
      const int roll = random.Next() % 10;
      int digit = kCompleteGrid[cell] - '0';
      if (roll < 4) digit = 0;
      if (roll == 9) digit = random.Next() % 9 + 1;
      // Keep the board from getting so empty that the plain search takes its time.
      if (digit == 0 && filled[cell] && random.Next() % 3 != 0) continue;
      filled[cell] = digit;
      pair.Set(cell, digit);
      pair.SolveAndCompare("seed " + std::to_string(seed) + " step " + std::to_string(step));
      if (HasFatalFailure()) return;
    }
  }
}

// Sparse boards with many solutions, after many digits imposed and freed in between (which
// reorders rows): which solution comes first depends on every choice of the search.
TEST(ReferenceEquivalenceTest, SparseBoardsWithReorderedRowsAgree) {
  for (uint32_t seed : {7u, 8u, 9u}) {
    SolverPair pair;
    RandomSource random;
    random.Seed(seed);
    int filled[81] = {};
    for (int step = 0; step < 120; ++step) {
      const int cell = random.Next() % 81;
      int digit = random.Next() % 3 == 0 ? kCompleteGrid[cell] - '0' : 0;
      if (random.Next() % 8 == 0) digit = random.Next() % 9 + 1;
      filled[cell] = digit;
      pair.Set(cell, digit);
      int givens = 0;
      for (int d : filled) givens += d > 0;
      if (givens > 24) continue;  // stay sparse
      pair.SolveAndCompare("seed " + std::to_string(seed) + " step " + std::to_string(step));
      if (HasFatalFailure()) return;
    }
  }
}

// Early stop of the column scan at size 1 must not change a branch that has an empty
// column further on: here R9C9 loses all candidates while earlier cells are forced.
TEST(ReferenceEquivalenceTest, EmptyColumnBehindSizeOneColumnsAgrees) {
  SolverPair pair;
  for (int i = 0; i < 72; ++i) pair.Set(i, kCompleteGrid[i] - '0');
  pair.Set(79, 9);  // R9C8 takes the digit that R9C9 needs
  pair.SolveAndCompare("dead last cell");
}

void ExpectSameGeneration(PuzzleState& fast, ReferencePuzzle& plain, int type, int difficulty,
                          uint32_t seed, const std::string& where) {
  RandomSource random;
  random.Seed(seed);
  fast.GeneratePuzzle(type, difficulty, random);
  const int fastNext = random.Next();
  random.Seed(seed);
  plain.GeneratePuzzle(type, difficulty, random);
  const int plainNext = random.Next();
  EXPECT_EQ(std::memcmp(fast.board.cellDigits, plain.cellDigits, sizeof fast.board.cellDigits), 0) << where;
  EXPECT_EQ(std::memcmp(fast.board.solution, plain.solution, sizeof fast.board.solution), 0) << where;
  EXPECT_EQ(fastNext, plainNext) << where << ": a different number of draws";
  EXPECT_TRUE(Snapshot(fast.solver) == Snapshot(plain.solver)) << where;
}

TEST(ReferenceEquivalenceTest, GeneratorMatchesThePlainGeneratorForEveryPair) {
  for (int type = 0; type <= 5; ++type) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
      auto fast = std::make_unique<PuzzleState>();
      auto plain = std::make_unique<ReferencePuzzle>();
      const uint32_t seed = 500u + static_cast<uint32_t>(type * 3 + difficulty);
      ExpectSameGeneration(*fast, *plain, type, difficulty, seed,
                           "type " + std::to_string(type) + " difficulty " +
                               std::to_string(difficulty));
    }
  }
}

// Later puzzles start from the matrix the earlier ones left behind.
TEST(ReferenceEquivalenceTest, GeneratorMatchesOverASequenceOfPuzzles) {
  auto fast = std::make_unique<PuzzleState>();
  auto plain = std::make_unique<ReferencePuzzle>();
  const int types[] = {1, 2, 0, 4, 3, 5, 1};
  for (int k = 0; k < 7; ++k) {
    ExpectSameGeneration(*fast, *plain, types[k], k % 3, 900u + static_cast<uint32_t>(k),
                         "puzzle " + std::to_string(k));
  }
}

// The generator's trials reuse solutions found by earlier trials, across attempts and
// across puzzles; the pairs with few givens run through many attempts and removal trials.
TEST(ReferenceEquivalenceTest, GeneratorMatchesOverManyPuzzlesWithFewGivens) {
  const struct {
    int type, difficulty, puzzles;
  } cases[] = {{0, 2, 6}, {0, 1, 6}, {2, 2, 6}, {2, 0, 6}};
  for (const auto& c : cases) {
    auto fast = std::make_unique<PuzzleState>();
    auto plain = std::make_unique<ReferencePuzzle>();
    for (int k = 0; k < c.puzzles; ++k) {
      ExpectSameGeneration(*fast, *plain, c.type, c.difficulty, 1300u + static_cast<uint32_t>(k),
                           "type " + std::to_string(c.type) + " difficulty " +
                               std::to_string(c.difficulty) + " puzzle " + std::to_string(k));
    }
  }
}

}  // namespace
