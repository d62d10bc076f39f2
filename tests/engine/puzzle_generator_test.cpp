/*
 * Generates puzzles with PuzzleState from seeded random sources and checks the finished board, the
 * engine's own grid and the stored solution against each other. The parameterised test runs over
 * the type and difficulty pairs, and the single tests below it cover leftover state, repeatable
 * seeds, the custom type and arguments out of range. Solution counts are confirmed by a
 * ReferenceSolver built for that one check, so state left in the puzzle's own solver cannot hide a
 * wrong result. A count of 2 stands for more than one solution, as the empty custom board shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/symmetry_orbits.h"
#include "matrix_snapshot.h"
#include "reference_solver.h"

namespace {

struct Pair {
  int type;
  int difficulty;
};

std::vector<Pair> AllPairs() {
  std::vector<Pair> pairs;
  for (int t = 0; t <= 5; ++t) {
    for (int d = 0; d <= 2; ++d) pairs.push_back({t, d});
  }
  return pairs;
}

// Both tables are indexed by the raw numbers, so their order must follow the type and difficulty
// values: {2, 1} becomes "CentralNormal". GoogleTest accepts only unique names of letters, digits
// and underscores here.
std::string PairName(const ::testing::TestParamInfo<Pair>& info) {
  static const char* const types[] = {"Asymmetric", "Rotational", "Central",
                                      "Vertical",   "Horizontal", "Custom"};
  static const char* const levels[] = {"Easy", "Normal", "Hard"};
  return std::string(types[info.param.type]) + levels[info.param.difficulty];
}

int CountGivens(const int32_t digits[81]) {
  return static_cast<int>(std::count_if(digits, digits + 81, [](int d) { return d > 0; }));
}

// An independent count of the board's solutions, from a solver that never saw it before.
int FreshCount(const int32_t digits[81], int32_t solution[81]) {
  auto solver = std::make_unique<ReferenceSolver>();
  for (int i = 0; i < 81; ++i) solver->SetCellDigit(i / 9, i % 9, digits[i]);
  solver->Solve();
  // Copied out before the solver is destroyed on return; the caller's array must hold all 81
  // digits.
  std::memcpy(solution, solver->solutionDigits, sizeof solver->solutionDigits);
  return solver->solutionCount;
}

// Comparing each cell with the first of its orbit is enough to show that all are filled or all
// empty. The digits themselves may differ, and an orbit of one cell passes without a check.
void ExpectWholeOrbits(const PuzzleState& state, int type) {
  for (int p = 0; p < OrbitPositionCount(type); ++p) {
    int cells[kMaxOrbitCells];
    const int n = OrbitCells(type, p, cells);
    for (int k = 1; k < n; ++k) {
      EXPECT_EQ(state.board.cellDigits[cells[0]] > 0, state.board.cellDigits[cells[k]] > 0)
          << "orbit " << p << " cell " << cells[k];
    }
  }
}

class GeneratorPairTest : public ::testing::TestWithParam<Pair> {};

TEST_P(GeneratorPairTest, GivesAUniqueSymmetricPuzzleNearTheTarget) {
  RandomSource random;
  const Pair pair = GetParam();
  const int target = TargetGivens(pair.type, pair.difficulty);
  auto state = std::make_unique<PuzzleState>();
  // Gives each pair a seed of its own, 1000 to 1017: type 2 with difficulty 1 gets 1007.
  random.Seed(1000u + static_cast<uint32_t>(pair.type * 3 + pair.difficulty));
  state->GeneratePuzzle(pair.type, pair.difficulty, random);

  const int givens = CountGivens(state->board.cellDigits);
  EXPECT_EQ(state->engineFilled, givens);
  // Both bounds are strict, so the count may be at most three away from the target.
  EXPECT_GT(givens, target - 4);
  EXPECT_LT(givens, target + 4);
  for (int i = 0; i < 81; ++i) {
    EXPECT_EQ(state->engineGrid[i], state->board.cellDigits[i]) << i;
    EXPECT_EQ(state->board.givenFlags[i], state->board.cellDigits[i] > 0 ? 1 : 0) << i;
  }
  ExpectWholeOrbits(*state, pair.type);

  int32_t fresh[81];
  const int count = FreshCount(state->board.cellDigits, fresh);
  const bool custom = pair.type == kSymmetryCustom;
  EXPECT_EQ(count, custom ? 2 : 1);
  EXPECT_EQ(state->solver.solutionCount, custom ? 2 : 1);
  EXPECT_EQ(std::memcmp(state->board.solution, state->solver.solutionDigits, sizeof state->board.solution), 0);
  // Only a unique solution must be the same for both solvers. With several, the one found depends
  // on the order of rows in the solver's matrix.
  if (!custom) {
    EXPECT_EQ(std::memcmp(state->board.solution, fresh, sizeof fresh), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypesAndDifficulties, GeneratorPairTest,
                         ::testing::ValuesIn(AllPairs()), PairName);

TEST(GeneratorTest, ResetsPlay) {
  RandomSource random;
  auto state = std::make_unique<PuzzleState>();
  // Nonzero values go in first, so the checks below fail unless generating clears them.
  state->board.elapsedSeconds = 99;
  state->board.solved = 1;
  std::fill(std::begin(state->board.pencilMarks), std::end(state->board.pencilMarks), 1);
  random.Seed(5);
  state->GeneratePuzzle(0, 0, random);
  EXPECT_EQ(state->board.elapsedSeconds, 0.0f);
  EXPECT_EQ(state->board.solved, 0);
  for (uint8_t mark : state->board.pencilMarks) EXPECT_EQ(mark, 0);
}

TEST(GeneratorTest, SameSeedGivesTheSamePuzzleAndTheSameDrawsAfterIt) {
  RandomSource a, b;
  auto first = std::make_unique<PuzzleState>();
  auto second = std::make_unique<PuzzleState>();
  a.Seed(77);
  first->GeneratePuzzle(2, 1, a);
  b.Seed(77);
  second->GeneratePuzzle(2, 1, b);
  EXPECT_EQ(std::memcmp(first->board.cellDigits, second->board.cellDigits, sizeof first->board.cellDigits), 0);
  // Equal next draws show that both runs also left their sources at the same point, which equal
  // boards alone would not.
  EXPECT_EQ(a.Next(), b.Next());
}

TEST(GeneratorTest, CustomGivesAnEmptyBoardWithManySolutions) {
  RandomSource random;
  auto state = std::make_unique<PuzzleState>();
  // One digit is on the board and known to the solver beforehand, so both must be emptied for the
  // checks to hold.
  state->board.cellDigits[3] = 2;
  state->SyncEngineAndSolve();
  state->GeneratePuzzle(kSymmetryCustom, 2, random);
  EXPECT_EQ(CountGivens(state->board.cellDigits), 0);
  EXPECT_EQ(state->engineFilled, 0);
  for (uint8_t flag : state->board.givenFlags) EXPECT_EQ(flag, 0);
  EXPECT_EQ(state->solver.solutionCount, 2);
}

TEST(GeneratorTest, AfterASolvedBoardKeepsEveryGuarantee) {
  RandomSource random;
  const char solved[] =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  auto state = std::make_unique<PuzzleState>();
  for (int i = 0; i < 81; ++i) state->board.cellDigits[i] = solved[i] - '0';
  state->SyncEngineAndSolve();
  // Makes sure the generator really starts from a solver holding a full, valid grid; otherwise the
  // test stops here.
  ASSERT_EQ(state->solver.solutionCount, 1);
  random.Seed(31);
  state->GeneratePuzzle(1, 1, random);
  const int givens = CountGivens(state->board.cellDigits);
  EXPECT_GT(givens, 24);
  EXPECT_LT(givens, 32);
  ExpectWholeOrbits(*state, 1);
  int32_t fresh[81];
  EXPECT_EQ(FreshCount(state->board.cellDigits, fresh), 1);
  EXPECT_EQ(std::memcmp(state->board.solution, fresh, sizeof fresh), 0);
}

TEST(GeneratorTest, ValuesOutOfRangeFallBackToAsymmetricNormal) {
  RandomSource random;
  auto a = std::make_unique<PuzzleState>();
  auto b = std::make_unique<PuzzleState>();
  random.Seed(9);
  a->GeneratePuzzle(17, -3, random);
  // The same seed again, so that the two boards can differ only through the arguments.
  random.Seed(9);
  b->GeneratePuzzle(0, 1, random);
  const int givens = CountGivens(a->board.cellDigits);
  EXPECT_GT(givens, TargetGivens(0, 1) - 4);
  EXPECT_LT(givens, TargetGivens(0, 1) + 4);
  EXPECT_EQ(std::memcmp(a->board.cellDigits, b->board.cellDigits, sizeof a->board.cellDigits), 0);
}

}  // namespace
