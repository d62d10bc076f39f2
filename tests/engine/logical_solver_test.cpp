// The logical solver finds a player's next step and rates a puzzle by the hardest step its
// path needs. Every step must be sound (a placement is the solution's digit, an
// elimination never takes the solution's digit), each technique must be found where it is
// the easiest step and not taken for another, and no board, however contradictory, may
// make it crash or loop.
#include "engine/logical_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/candidate_counter.h"
#include "engine/puzzle_state.h"
#include "engine/random_source.h"

namespace {

constexpr int kMaxSteps = 81 * 10;  // a placement per cell and a removal per candidate

struct Board {
  int32_t digits[81] = {};
};

// 81 characters, '.' or '0' empty.
Board ParseBoard(const char* text) {
  Board board;
  for (int cell = 0; cell < 81; ++cell) board.digits[cell] = text[cell] == '.' ? 0 : text[cell] - '0';
  return board;
}

std::string CellName(int cell) {
  return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

std::string CellNames(const int8_t cells[], int count) {
  std::string names;
  for (int k = 0; k < count; ++k) names += (k > 0 ? " " : "") + CellName(cells[k]);
  return names;
}

bool HasCandidate(const LogicGrid& grid, int cell, int digit) { return grid.candidates[cell] >> (digit - 1) & 1; }

// The number of solutions of `board` (0, 1 or 2 for more) by the exact-cover counter, and
// the solution into `solution` when there is one.
int CountSolutions(const Board& board, Board* solution) {
  uint16_t candidates[81];
  for (int cell = 0; cell < 81; ++cell) {
    const int digit = board.digits[cell];
    candidates[cell] = static_cast<uint16_t>(digit >= 1 && digit <= 9 ? 1u << (digit - 1) : 0x1ffu);
  }
  int32_t found[2 * 81];
  const int count = CountCandidateSolutions(candidates, 2, found);
  if (count >= 1 && solution != nullptr) std::memcpy(solution->digits, found, sizeof solution->digits);
  return count;
}

// Checks `step` against `solution` on the grid it was found for: a placement goes into an
// empty cell that allows it and is the solution's digit; an elimination takes, from
// ascending empty cells that hold it, a digit that none of them has in the solution.
void ExpectSoundStep(const LogicStep& step, const LogicGrid& before, const Board& solution) {
  ASSERT_GE(step.digit, 1);
  ASSERT_LE(step.digit, 9);
  ASSERT_GE(step.proofCount, 1);
  if (step.placedCell >= 0) {
    ASSERT_LT(step.placedCell, 81);
    EXPECT_EQ(before.digits[step.placedCell], 0);
    EXPECT_EQ(step.digit, solution.digits[step.placedCell]) << TechniqueName(step.technique) << " placed wrongly";
    return;
  }
  ASSERT_GE(step.removedCount, 1);
  for (int k = 0; k < step.removedCount; ++k) {
    const int cell = step.removedCells[k];
    ASSERT_TRUE(cell >= 0 && cell < 81);
    if (k > 0) {
      EXPECT_LT(step.removedCells[k - 1], cell);
    }
    EXPECT_EQ(before.digits[cell], 0);
    EXPECT_TRUE(HasCandidate(before, cell, step.digit));
    EXPECT_NE(step.digit, solution.digits[cell])
        << TechniqueName(step.technique) << " removed the solution's " << int(step.digit) << " from " << CellName(cell);
  }
}

// Checks that `after` is `before` with `step` applied: the digit placed and gone from the
// peers, or gone from the removed cells; and that every cell still allows its solution.
void ExpectApplied(const LogicStep& step, const LogicGrid& before, const LogicGrid& after, const Board& solution) {
  if (step.placedCell >= 0) {
    EXPECT_EQ(after.digits[step.placedCell], step.digit);
    for (int cell = 0; cell < 81; ++cell) {
      const bool peer = cell != step.placedCell && (cell / 9 == step.placedCell / 9 || cell % 9 == step.placedCell % 9 ||
                                                    (cell / 27 == step.placedCell / 27 && cell % 9 / 3 == step.placedCell % 9 / 3));
      if (peer && after.digits[cell] == 0) {
        EXPECT_FALSE(HasCandidate(after, cell, step.digit)) << CellName(cell);
      }
    }
  } else {
    EXPECT_EQ(std::memcmp(before.digits, after.digits, sizeof before.digits), 0);
    for (int k = 0; k < step.removedCount; ++k) EXPECT_FALSE(HasCandidate(after, step.removedCells[k], step.digit));
  }
  for (int cell = 0; cell < 81; ++cell) {
    ASSERT_TRUE(HasCandidate(after, cell, solution.digits[cell])) << "the solution's digit left " << CellName(cell);
  }
}

// Plain candidates for checking a chain by hand: the placements of a proof, made one by one.
struct ChainBoard {
  int digits[81] = {};
  unsigned candidates[81] = {};

  static bool Peers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
  }
  static bool InUnit(int cell, int unit) {
    return unit < 9 ? cell / 27 == unit / 3 && cell % 9 / 3 == unit % 3 : unit < 18 ? cell / 9 == unit - 9 : cell % 9 == unit - 18;
  }
  // True when `digit` goes only into `cell` among the empty cells of `unit`, and is not placed there.
  bool OnlyPlaceIn(int cell, int digit, int unit) const {
    for (int other = 0; other < 81; ++other) {
      if (!InUnit(other, unit) || other == cell) continue;
      if (digits[other] == digit || (digits[other] == 0 && (candidates[other] >> (digit - 1) & 1))) return false;
    }
    return true;
  }
  bool IsSingle(int cell, int digit) const {
    if (candidates[cell] == 1u << (digit - 1)) return true;
    for (int unit = 0; unit < 27; ++unit) {
      if (InUnit(cell, unit) && OnlyPlaceIn(cell, digit, unit)) return true;
    }
    return false;
  }
  void Place(int cell, int digit) {
    digits[cell] = digit;
    candidates[cell] = 1u << (digit - 1);
    for (int other = 0; other < 81; ++other) {
      if (Peers(cell, other)) candidates[other] &= ~(1u << (digit - 1));
    }
  }
};

// Checks a forcing chain's proof on its own: the assumption a candidate of the cell the step
// removes it from, each later placement a naked or hidden single of the board the ones before
// it leave, and the contradiction true once they are all made.
void ExpectValidChain(const LogicStep& step, const LogicGrid& before) {
  const LogicChain& chain = step.chain;
  ASSERT_GE(chain.count, 1);
  ASSERT_EQ(step.removedCount, 1);
  EXPECT_EQ(chain.cells[0], step.removedCells[0]);
  EXPECT_EQ(chain.digits[0], step.digit);
  ChainBoard board;
  for (int cell = 0; cell < 81; ++cell) {
    board.digits[cell] = before.digits[cell];
    board.candidates[cell] = before.digits[cell] != 0 ? 0u : before.candidates[cell];
  }
  board.Place(chain.cells[0], chain.digits[0]);
  for (int link = 1; link < chain.count; ++link) {
    const int cell = chain.cells[link], digit = chain.digits[link];
    ASSERT_EQ(board.digits[cell], 0) << "link " << link;
    ASSERT_TRUE(HasCandidate(before, cell, digit) && (board.candidates[cell] >> (digit - 1) & 1)) << "link " << link;
    ASSERT_TRUE(board.IsSingle(cell, digit)) << CellName(cell) << "=" << digit << " is not forced";
    board.Place(cell, digit);
  }
  if (chain.emptyCell >= 0) {
    EXPECT_EQ(board.digits[chain.emptyCell], 0);
    EXPECT_EQ(board.candidates[chain.emptyCell], 0u) << CellName(chain.emptyCell) << " still has a candidate";
  } else {
    ASSERT_TRUE(chain.emptyUnit >= 0 && chain.emptyUnit < 27);
    EXPECT_TRUE(board.OnlyPlaceIn(-1, chain.emptyDigit, chain.emptyUnit)) << "unit " << int(chain.emptyUnit);
  }
  // The proof cells are the chain's own, as far as they go.
  for (int k = 0; k < step.proofCount && k < chain.count; ++k) EXPECT_EQ(step.proofCells[k], chain.cells[k]);
}

// The empty cells of the unit holding both cells that hold `digit`, when some unit holds
// both and has no other place for it: a strong link.
bool OnlyTwoPlaces(const LogicGrid& grid, int first, int second, int digit) {
  for (int unit = 0; unit < 27; ++unit) {
    if (!ChainBoard::InUnit(first, unit) || !ChainBoard::InUnit(second, unit) || first == second) continue;
    int places = 0;
    for (int cell = 0; cell < 81; ++cell) {
      if (ChainBoard::InUnit(cell, unit) && grid.digits[cell] == 0 && HasCandidate(grid, cell, digit)) ++places;
    }
    if (places == 2) return true;
  }
  return false;
}

// Checks an X- or XY-Chain's proof on its own: links by turns, off then on, each on link
// forced by a strong link from the off one before it (two places of a unit, or the two
// candidates of a cell), each off link seeing the on one before it through the same digit,
// the last on the first's digit, and every removed cell seeing both ends.
void ExpectValidAlternatingChain(const LogicStep& step, const LogicGrid& before) {
  const LogicChain& chain = step.chain;
  ASSERT_GE(chain.count, 2);
  ASSERT_EQ(chain.count % 2, 0);
  for (int link = 0; link < chain.count; ++link) {
    ASSERT_EQ(before.digits[chain.cells[link]], 0);
    ASSERT_TRUE(HasCandidate(before, chain.cells[link], chain.digits[link])) << "link " << link;
  }
  for (int link = 1; link < chain.count; ++link) {
    const int from = chain.cells[link - 1], to = chain.cells[link];
    const int fromDigit = chain.digits[link - 1], toDigit = chain.digits[link];
    if (link % 2 == 1) {
      const bool cellLink = from == to && fromDigit != toDigit &&
                            before.candidates[to] == ((1u << (fromDigit - 1)) | (1u << (toDigit - 1)));
      const bool unitLink = fromDigit == toDigit && OnlyTwoPlaces(before, from, to, toDigit);
      EXPECT_TRUE(step.technique == Technique::kXYChain ? cellLink : unitLink) << "strong link " << link;
    } else {
      EXPECT_TRUE(fromDigit == toDigit && ChainBoard::Peers(from, to)) << "weak link " << link;
    }
  }
  const int first = chain.cells[0], last = chain.cells[chain.count - 1];
  EXPECT_EQ(chain.digits[chain.count - 1], chain.digits[0]);
  EXPECT_EQ(step.digit, chain.digits[0]);
  for (int k = 0; k < step.removedCount; ++k) {
    const int cell = step.removedCells[k];
    EXPECT_TRUE((ChainBoard::Peers(cell, first) || cell == first) && (ChainBoard::Peers(cell, last) || cell == last))
        << CellName(cell) << " does not see both ends";
  }
}

// Checks a chain technique's proof on its own; other steps carry none.
void ExpectValidProof(const LogicStep& step, const LogicGrid& before) {
  switch (step.technique) {
    case Technique::kForcingChain:
      ExpectValidChain(step, before);
      break;
    case Technique::kXChain:
    case Technique::kXYChain:
      ExpectValidAlternatingChain(step, before);
      break;
    case Technique::kSimpleColouring:
      EXPECT_TRUE(step.chain.colourSplit > 0 && step.chain.colourSplit < step.chain.count);
      break;
    default:
      EXPECT_EQ(step.chain.count, 0);
      break;
  }
}

// Every generated puzzle of one symmetry type, at every difficulty: each step of its path
// sound and applied as found (a chain's proof checked on its own), the path ending
// full on the solution, at most one in a thousand stuck, and SolveByLogic and RatePuzzle
// telling the same path.
class LogicalSolverSoundness : public testing::TestWithParam<int> {};

constexpr int kPuzzlesPerDifficulty = 400;

struct PathCount {
  int steps = 0;
};

void CountVisit(const LogicStep&, const LogicGrid&, void* context) { ++static_cast<PathCount*>(context)->steps; }

TEST_P(LogicalSolverSoundness, EveryStepOfEveryGeneratedPuzzleKeepsTheSolution) {
  const int type = GetParam();
  static PuzzleState state;
  RandomSource random;
  std::string stuckSeeds;  // at most one in a thousand may end stuck
  for (int difficulty = 0; difficulty <= 2; ++difficulty) {
    for (int k = 0; k < kPuzzlesPerDifficulty; ++k) {
      const unsigned seed = static_cast<unsigned>(1000 * type + 100000 * difficulty + k);
      random.Seed(seed);
      state.GeneratePuzzle(type, difficulty, random);
      Board puzzle, solution;
      std::memcpy(puzzle.digits, state.board.cellDigits, sizeof puzzle.digits);
      std::memcpy(solution.digits, state.board.solution, sizeof solution.digits);
      SCOPED_TRACE("type " + std::to_string(type) + " difficulty " + std::to_string(difficulty) + " seed " +
                   std::to_string(seed));

      LogicGrid grid;
      StartLogicGrid(puzzle.digits, &grid);
      grid.oneSolution = true;  // every generated puzzle has one
      LogicStep step;
      int steps = 0, hardest = -1;
      while (steps < kMaxSteps && FindNextStep(grid, &step)) {
        const LogicGrid before = grid;
        ExpectSoundStep(step, before, solution);
        ExpectValidProof(step, before);
        ApplyStep(step, &grid);
        ExpectApplied(step, before, grid, solution);
        if (testing::Test::HasFailure()) return;
        ++steps;
        if (static_cast<int>(step.technique) > hardest) hardest = static_cast<int>(step.technique);
      }
      ASSERT_LT(steps, kMaxSteps);
      if (LogicGridFull(grid)) {
        EXPECT_EQ(std::memcmp(grid.digits, solution.digits, sizeof grid.digits), 0);
      } else {
        stuckSeeds += " " + std::to_string(seed);
      }

      LogicGrid again;
      StartLogicGrid(puzzle.digits, &again);
      again.oneSolution = true;
      PathCount visited;
      const LogicSummary summary = SolveByLogic(&again, CountVisit, &visited);
      EXPECT_EQ(summary.steps, steps);
      EXPECT_EQ(visited.steps, steps);
      EXPECT_EQ(summary.hardest, hardest);
      EXPECT_EQ(summary.stuck, !LogicGridFull(grid));
      const RatingResult rating = RatePuzzle(puzzle.digits);
      EXPECT_EQ(rating.path.steps, steps);
      EXPECT_EQ(rating.rating, summary.stuck ? PuzzleRating::kFiendish
                               : hardest < 0  ? PuzzleRating::kEasy
                                              : TechniqueRating(static_cast<Technique>(hardest)));
    }
  }
  const int stuck = static_cast<int>(std::count(stuckSeeds.begin(), stuckSeeds.end(), ' '));
  EXPECT_LE(stuck * 1000, 3 * kPuzzlesPerDifficulty) << "stuck, seeds" << stuckSeeds;
}

// The five symmetry types that generate puzzles; the custom type gives an empty board.
INSTANTIATE_TEST_SUITE_P(SymmetryTypes, LogicalSolverSoundness, testing::Range(0, 5));

// Which unit a hidden single is the digit's one place in: it has more than one place in
// each unit looked at before (boxes, then rows, then columns).
enum class SingleUnit { kNone, kBox, kRow, kColumn };

struct TechniqueCase {
  const char* board;
  Technique technique;
  int digit;
  const char* placed;   // the placed cell, "" for eliminations
  const char* removed;  // the cells the digit leaves
  const char* proof;
  SingleUnit unit = SingleUnit::kNone;
};

// Boards whose first step (candidates from the digits alone) is the technique: states
// along generated puzzles' paths, and for the hidden triple and quad, which need a unit
// with eight or nine empty cells where no smaller naked set explains them, random givens
// of a solution completed to a unique puzzle.
//
// Checked by hand, the hidden quad: in box 1 the digits 1, 2, 4 and 7 can go only in
// r1c1, r1c2, r3c1 and r3c2 (1 in r1c2 r3c2, 2 in all four, 4 in r3c1 r3c2, 7 in r1c1
// r3c1), so those four cells hold nothing else and lose their 3s first; the other five
// cells of the box (358, 3689, 36, 3589, 89) are a naked set of five, outside the set.
// The X-Wing: the 6s of rows 5 and 8 lie only in columns 1 and 7, so r7c7 loses its 6.
const TechniqueCase kTechniqueCases[] = {
    {".....79..56..4.37.8......4.9.45....83.6..1......6.3....397.........3...24......6.",
     Technique::kNakedSingle, 1, "r2c9", "", "r2c9"},
    {"143..79..562.4.371897....4.9145726383.6..1......6.3....397.........3...24......6.",
     Technique::kHiddenSingle, 3, "r3c4", "", "r3c4", SingleUnit::kBox},
    {"1432.798.562.4.37189731.24.9145726383.64.152....6.341..397...54....34.924......63",
     Technique::kHiddenSingle, 1, "r7c7", "", "r7c7", SingleUnit::kRow},
    {"596.1..4..8..5..2..27...65.63.1.9.7.91.7.5...875...194.69...73..48....1..53.9.4..",
     Technique::kHiddenSingle, 1, "r2c3", "", "r2c3", SingleUnit::kColumn},
    {"1432.798.562.4.37189731.24.9145726383.64.1......6.3....397.........3..924......63",
     Technique::kPointing, 5, "", "r5c9 r6c9 r7c9", "r1c9 r3c9"},
    {"..5.8..477....19...8...6..1.79......35....7.4......539538912476..48...93.976348..",
     Technique::kClaiming, 1, "", "r4c1 r6c1 r6c2", "r5c3 r6c3"},
    {"6917.485.7..8.6.1...8.1.7..317.8...98.2...1..95.....87279568431........818.3.9.7.",
     Technique::kNakedPair, 4, "", "r5c4 r5c5 r5c9", "r5c2 r5c8"},
    {"17.6359.4496812753..34796....9.6.8.77...9.46.6.172.395914356278325987146867241539",
     Technique::kNakedTriple, 5, "", "r4c2", "r4c1 r4c4 r4c8"},
    {".8.6.9.......3...6631..529.5.3.....2.7.....6.2..3..4.9..95.38..3...4.......7.1.3.",
     Technique::kNakedQuad, 1, "", "r8c7", "r1c7 r2c7 r4c7 r5c7"},
    {"...1...6..1...2..5.3..7..1.3.9.....1651.27....48.1.....6.581..919..3645858..941.6",
     Technique::kHiddenPair, 2, "", "r4c7 r6c7", "r4c7 r6c7"},
    {"8.3.5297....4..6..1...37..5..63.9..83...2.7...28.7634....7.....28..6....6.128..9.",
     Technique::kHiddenTriple, 1, "", "r7c7 r7c8 r7c9", "r7c7 r7c8 r7c9"},
    {"....9..64...47.12......63.5.562.14.71....7....729...135.47..9.1.87..9..6.91.5....",
     Technique::kHiddenQuad, 3, "", "r1c1 r1c2", "r1c1 r1c2 r3c1 r3c2"},
    {"..91.276.27.64598..6.9.7.259.2.6...8.37824.1948..9.2..7..318.9...8.59..7.9..768..",
     Technique::kXWing, 6, "", "r7c7", "r5c1 r5c7 r8c1 r8c7"},
    {"653.72.411.74.36522.4165....425...6..6..24..557.63.429825349716416.5.293739216584",
     Technique::kSwordfish, 8, "", "r3c7 r4c6 r4c7", "r2c2 r2c5 r3c2 r3c9 r4c5 r4c9"},
    {"46....72137....694921674853.86.4.91..329.647..94.5.36.659138247213467589847...136",
     Technique::kXYWing, 8, "", "r5c9 r6c4", "r6c6 r5c5 r6c9"},
    {".18.94753.73..5194954.1.86249...637576..4.92838.9..41654..39281839...64712.4.8539",
     Technique::kXYZWing, 2, "", "r4c5", "r6c5 r6c6 r8c5"},
    // The skyscraper: the 6s of columns 3 and 5 lie in two cells each, r3c3 and r3c5 in one
    // row, so r7c3 or r8c5 holds 6.
    {"934251768.71.3942525...4913125.4.897..952734174319825649..1.5.23.29.51.4517482639",
     Technique::kSkyscraper, 6, "", "r7c4 r7c6 r8c2", "r3c3 r7c3 r3c5 r8c5"},
    // The kite: the 5s of row 6 (r6c5 r6c9) and column 7 (r5c7 r7c7) meet in box 6.
    {".312.648996..1.273.2...3651453.2..1618634..922796.134.6127...3439..6.127.4.13296.",
     Technique::kTwoStringKite, 5, "", "r7c5", "r6c5 r6c9 r5c7 r7c7"},
    // The empty rectangle: box 5's 4s lie on row 5 and column 5, and column 7's 4s are
    // r5c7 and r2c7, so r2c5 cannot be 4.
    {".5....78.729..8..684.67.....1.5.3978397..6..158.91736..6.3.18.743876..1..7....6..",
     Technique::kEmptyRectangle, 4, "", "r2c5", "r4c5 r5c4 r5c5 r5c7 r2c7"},
    // The W-Wing: r5c5 and r6c2 hold 2 and 8; box 6's 2s, r5c9 and r6c7, see one each.
    {"1364.2....52.17..67.9356.1.9....15.36715.394.5.3..4..129.168...31.2456...6.73912.",
     Technique::kWWing, 8, "", "r6c4 r6c5", "r5c5 r6c2 r5c9 r6c7"},
    // The unique rectangle: r3c4 r3c6 r7c4 hold only 4 and 9, so r7c6 may hold neither.
    {"8..256174745189236....3.598578342619..269.8.7.6.87.3.2.5..2.981..751846318.96.725",
     Technique::kUniqueRectangle, 4, "", "r7c6", "r3c4 r3c6 r7c4 r7c6"},
    // BUG+1: r4c9 alone holds three digits, and 2 has three places in each of its units.
    {"2..658794895247163.6.391285.8.56.3..572813946..647.85.62.1845.9.589.641.1497.56.8",
     Technique::kBugPlusOne, 2, "r4c9", "", "r4c9"},
    // Simple colouring, a trap: the 8s of r2c3 r3c9 r4c7 r5c6 r9c5 and of r2c7 r4c5 r5c9
    // r7c6 r9c1, by turns along strong links; r3c1 and r7c3 see both colours.
    {".418...2.25.641.97....3241..12..6.74..642.15.48.1..26....21..4.19..64.82.24..5.31",
     Technique::kSimpleColouring, 8, "", "r3c1 r7c3", "r2c3 r3c9 r4c7 r5c6 r9c5 r2c7 r4c5 r5c9 r7c6 r9c1"},
    // And a wrap: r7c1 and r7c6 of the first colour see each other, so it loses its 4s.
    {".7382196.68.53..1221.64.83....16..79961.7528.347982156...79.6217...16598196258.4.",
     Technique::kSimpleColouring, 4, "", "r1c9 r2c3 r4c7 r5c4 r7c1 r7c6 r8c3",
     "r1c9 r2c3 r4c7 r5c4 r7c1 r7c6 r8c3 r1c1 r2c7 r4c6 r5c9 r8c4"},
    {"..8.6357.7.598..1...3.574..92..7..4.38..1...545.32..6..79.361.4..489..3..32741.5.",
     Technique::kXChain, 2, "", "r2c7", "r2c6 r8c6 r7c4 r7c8 r5c8 r5c7"},
    {"637.1...55147.69.32893541679.3842..14216758397.8193..434..61..81765....289.4.7.16",
     Technique::kXYChain, 2, "", "r1c4 r2c8", "r1c7 r8c7 r8c5 r2c5"},
    {".6.7...4.4....1..8..8...2...5..6...1...2.9...9...3..8.5.3...7..1..5....4.7...3.5.",
     Technique::kForcingChain, 2, "", "r1c3", "r1c3 r1c1 r2c3 r2c5 r1c7 r5c2 r2c8 r5c8 r3c9 r1c9 r9c1 r5c9 r9c9 r6c9"},
};

// The table's first board for `technique`.
const TechniqueCase& CaseOf(Technique technique) {
  for (const TechniqueCase& test : kTechniqueCases) {
    if (test.technique == technique) return test;
  }
  return kTechniqueCases[0];
}

// The places of `digit` in the unit of `cell` that `unit` names.
int PlacesInUnit(const LogicGrid& grid, int cell, int digit, SingleUnit unit) {
  int places = 0;
  for (int other = 0; other < 81; ++other) {
    const bool shares = unit == SingleUnit::kRow      ? other / 9 == cell / 9
                        : unit == SingleUnit::kColumn ? other % 9 == cell % 9
                                                      : other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3;
    if (shares && grid.digits[other] == 0 && HasCandidate(grid, other, digit)) ++places;
  }
  return places;
}

TEST(LogicalSolverTechniques, EachBoardIsFirstSolvedByItsTechnique) {
  bool covered[kTechniqueCount] = {};
  for (const TechniqueCase& test : kTechniqueCases) {
    SCOPED_TRACE(test.board);
    const Board board = ParseBoard(test.board);
    Board solution;
    ASSERT_EQ(CountSolutions(board, &solution), 1);
    LogicGrid grid;
    StartLogicGrid(board.digits, &grid);
    grid.oneSolution = true;  // counted above
    LogicStep step;
    ASSERT_TRUE(FindNextStep(grid, &step));
    EXPECT_STREQ(TechniqueName(step.technique), TechniqueName(test.technique));
    EXPECT_EQ(step.digit, test.digit);
    EXPECT_EQ(step.placedCell >= 0 ? CellName(step.placedCell) : "", test.placed);
    EXPECT_EQ(CellNames(step.removedCells, step.removedCount), test.removed);
    EXPECT_EQ(CellNames(step.proofCells, step.proofCount), test.proof);
    // The counter's word on it: what is placed is the solution's, what is removed is not.
    ExpectSoundStep(step, grid, solution);
    ExpectValidProof(step, grid);
    if (test.unit != SingleUnit::kNone) {
      for (SingleUnit earlier = SingleUnit::kBox; earlier != test.unit;
           earlier = static_cast<SingleUnit>(static_cast<int>(earlier) + 1)) {
        EXPECT_GT(PlacesInUnit(grid, step.placedCell, step.digit, earlier), 1);
      }
      EXPECT_EQ(PlacesInUnit(grid, step.placedCell, step.digit, test.unit), 1);
    }
    covered[static_cast<int>(test.technique)] = true;
  }
  for (int technique = 0; technique < kTechniqueCount; ++technique) {
    EXPECT_TRUE(covered[technique]) << TechniqueName(static_cast<Technique>(technique)) << " has no board";
  }
}

TEST(LogicalSolverTechniques, AForcingChainKeepsThePlacementsItsContradictionRestsOn) {
  // Of the placements that follow r1c3=2 the proof keeps twelve, the last r9c9=2, which
  // leaves r6c9 without a candidate; the others made on the way are left out.
  LogicGrid grid;
  StartLogicGrid(ParseBoard(CaseOf(Technique::kForcingChain).board).digits, &grid);
  LogicStep step;
  ASSERT_TRUE(FindNextStep(grid, &step));
  const LogicChain& chain = step.chain;
  ASSERT_EQ(chain.count, 13);
  EXPECT_EQ(CellName(chain.cells[12]) + "=" + std::to_string(chain.digits[12]), "r9c9=2");
  EXPECT_EQ(CellName(chain.emptyCell), "r6c9");
  EXPECT_EQ(chain.emptyUnit, -1);
  EXPECT_EQ(chain.emptyDigit, 0);
  ExpectValidChain(step, grid);
  // Every other technique leaves the chain empty.
  StartLogicGrid(ParseBoard(CaseOf(Technique::kXYZWing).board).digits, &grid);
  ASSERT_TRUE(FindNextStep(grid, &step));
  EXPECT_EQ(step.chain.count, 0);
}

TEST(LogicalSolverTechniques, TheUniquenessTechniquesWaitUntilTheGridIsKnownToHaveOneSolution) {
  // StartLogicGrid leaves oneSolution unset, whatever the grid held before: the two boards
  // then go on to a later technique, and with it set they take the uniqueness step.
  for (Technique technique : {Technique::kUniqueRectangle, Technique::kBugPlusOne}) {
    SCOPED_TRACE(TechniqueName(technique));
    LogicGrid grid;
    grid.oneSolution = true;
    StartLogicGrid(ParseBoard(CaseOf(technique).board).digits, &grid);
    EXPECT_FALSE(grid.oneSolution);
    LogicStep step;
    ASSERT_TRUE(FindNextStep(grid, &step));
    EXPECT_GT(static_cast<int>(step.technique), static_cast<int>(Technique::kBugPlusOne));
    grid.oneSolution = true;
    ASSERT_TRUE(FindNextStep(grid, &step));
    EXPECT_EQ(step.technique, technique);
  }
}

TEST(LogicalSolverTechniques, ARemovalOfSeveralDigitsIsOneStepPerDigitSmallestFirst) {
  // The naked quad of column 7 takes 1, 5 and 7 from r8c7 and 5 from r9c7; the hidden
  // quad of box 1 takes 3, 8 and 9 from its cells. Each digit is the next step.
  struct Continued {
    const TechniqueCase& first;
    int digits[3];
    const char* removed[3];
  };
  const Continued kContinued[] = {
      {CaseOf(Technique::kNakedQuad), {1, 5, 7}, {"r8c7", "r8c7 r9c7", "r8c7"}},
      {CaseOf(Technique::kHiddenQuad), {3, 8, 9}, {"r1c1 r1c2", "r1c1 r3c1", "r3c1"}},
  };
  for (const Continued& test : kContinued) {
    SCOPED_TRACE(test.first.board);
    LogicGrid grid;
    StartLogicGrid(ParseBoard(test.first.board).digits, &grid);
    for (int k = 0; k < 3; ++k) {
      LogicStep step;
      ASSERT_TRUE(FindNextStep(grid, &step));
      EXPECT_EQ(step.technique, test.first.technique);
      EXPECT_EQ(step.digit, test.digits[k]);
      EXPECT_EQ(CellNames(step.removedCells, step.removedCount), test.removed[k]);
      EXPECT_EQ(CellNames(step.proofCells, step.proofCount), test.first.proof);
      ApplyStep(step, &grid);
    }
  }
}

TEST(LogicalSolverTechniques, TheSameGridGivesTheSameStepWhateverTheRecordHeld) {
  for (const TechniqueCase& test : kTechniqueCases) {
    LogicGrid grid;
    StartLogicGrid(ParseBoard(test.board).digits, &grid);
    // A record that last held a step of the Swordfish board, with its longer lists.
    LogicGrid other;
    StartLogicGrid(ParseBoard(CaseOf(Technique::kSwordfish).board).digits, &other);
    LogicStep fresh, reused;
    ASSERT_TRUE(FindNextStep(other, &reused));
    ASSERT_TRUE(FindNextStep(grid, &fresh));
    ASSERT_TRUE(FindNextStep(grid, &reused));
    EXPECT_EQ(std::memcmp(&fresh, &reused, sizeof fresh), 0) << test.board;
  }
}

struct RatingCase {
  const char* board;
  PuzzleRating rating;
  int hardest;  // a Technique's value, -1 for none
  int steps;
};

// Generated puzzles of each rating, and the boards that logic never rates.
const RatingCase kRatingCases[] = {
    {"...52.74.28..6..3.......8....3...4...4...962.97.28...13.........5...6...8....1...", PuzzleRating::kEasy,
     static_cast<int>(Technique::kNakedSingle), 56},
    {"842.1..3.1...7..48..93....66....7....1........57..98...9.5...6..............62..7", PuzzleRating::kEasy,
     static_cast<int>(Technique::kHiddenSingle), 56},
    {".....79..56..4.37.8......4.9.45....83.6..1......6.3....397.........3...24......6.", PuzzleRating::kModerate,
     static_cast<int>(Technique::kPointing), 57},
    {"986.3...43.....9..2...9.....4..53.2..3.4.2.1...97......7......3...8.........6..57", PuzzleRating::kModerate,
     static_cast<int>(Technique::kNakedQuad), 66},
    {"1..92..8.8..1...73.5...6....4.57.........2..9..5.3..17..465.....68......9........", PuzzleRating::kModerate,
     static_cast<int>(Technique::kHiddenTriple), 69},
    {".4.8....31.7....2..2...1....89.4..65....78.34..16..8.....7..5..2.........5..6....", PuzzleRating::kHard,
     static_cast<int>(Technique::kXWing), 64},
    {"..13....6.2.6.9.5.4.6...21...2.457.........85.3..9....6.34..........7........2..1", PuzzleRating::kHard,
     static_cast<int>(Technique::kXYZWing), 58},
    {"9.31.7..6.......72.....8....3.7....5.75..19....4...81...82...6.....15..9.4.......", PuzzleRating::kExtreme,
     static_cast<int>(Technique::kForcingChain), 67},
    {"173....9.4.9...6.....1.4....42...8.6...4.........175..8...5.129.3.....5..9.......", PuzzleRating::kHard,
     static_cast<int>(Technique::kWWing), 57},
    // Hand-made, far harder than any generated: no step at all, not even a forcing chain.
    {"1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1", PuzzleRating::kFiendish,
     -1, 0},
    // A full, valid board: nothing to do.
    {"534678912672195348198342567859761423426853791713924856961537284287419635345286179", PuzzleRating::kEasy, -1, 0},
    // The same with two cells swapped: full, but no solution.
    {"354678912672195348198342567859761423426853791713924856961537284287419635345286179", PuzzleRating::kNone, -1, 0},
    // Two 5s in the first row.
    {"55...............................................................................", PuzzleRating::kNone, -1, 0},
    // r1c9 can hold nothing: the row has 1..8, the column a 9.
    {"12345678.........9...............................................................", PuzzleRating::kNone, -1, 0},
    {".................................................................................", PuzzleRating::kMany, -1, 0},
    // The first three rows of the full board alone.
    {"534678912672195348198342567......................................................", PuzzleRating::kMany, -1, 0},
};

TEST(LogicalSolverRating, BoardsAreRatedByTheirCountThenByTheHardestStep) {
  for (const RatingCase& test : kRatingCases) {
    SCOPED_TRACE(test.board);
    const RatingResult result = RatePuzzle(ParseBoard(test.board).digits);
    EXPECT_STREQ(RatingName(result.rating), RatingName(test.rating));
    EXPECT_EQ(result.path.hardest, test.hardest);
    EXPECT_EQ(result.path.steps, test.steps);
    EXPECT_EQ(result.path.stuck, test.rating == PuzzleRating::kFiendish);
  }
}

TEST(LogicalSolverRating, NamesAreTheFixedWordsAndRatingsFollowTheTechnique) {
  struct Named {
    Technique technique;
    const char* name;
    PuzzleRating rating;
  };
  const Named kNamed[kTechniqueCount] = {
      {Technique::kNakedSingle, "naked-single", PuzzleRating::kEasy},
      {Technique::kHiddenSingle, "hidden-single", PuzzleRating::kEasy},
      {Technique::kPointing, "pointing", PuzzleRating::kModerate},
      {Technique::kClaiming, "claiming", PuzzleRating::kModerate},
      {Technique::kNakedPair, "naked-pair", PuzzleRating::kModerate},
      {Technique::kNakedTriple, "naked-triple", PuzzleRating::kModerate},
      {Technique::kNakedQuad, "naked-quad", PuzzleRating::kModerate},
      {Technique::kHiddenPair, "hidden-pair", PuzzleRating::kModerate},
      {Technique::kHiddenTriple, "hidden-triple", PuzzleRating::kModerate},
      {Technique::kHiddenQuad, "hidden-quad", PuzzleRating::kModerate},
      {Technique::kXWing, "x-wing", PuzzleRating::kHard},
      {Technique::kSwordfish, "swordfish", PuzzleRating::kHard},
      {Technique::kXYWing, "xy-wing", PuzzleRating::kHard},
      {Technique::kXYZWing, "xyz-wing", PuzzleRating::kHard},
      {Technique::kSkyscraper, "skyscraper", PuzzleRating::kHard},
      {Technique::kTwoStringKite, "two-string-kite", PuzzleRating::kHard},
      {Technique::kEmptyRectangle, "empty-rectangle", PuzzleRating::kHard},
      {Technique::kWWing, "w-wing", PuzzleRating::kHard},
      {Technique::kUniqueRectangle, "unique-rectangle", PuzzleRating::kHard},
      {Technique::kBugPlusOne, "bug-plus-one", PuzzleRating::kHard},
      {Technique::kSimpleColouring, "simple-colouring", PuzzleRating::kExtreme},
      {Technique::kXChain, "x-chain", PuzzleRating::kExtreme},
      {Technique::kXYChain, "xy-chain", PuzzleRating::kExtreme},
      {Technique::kForcingChain, "forcing-chain", PuzzleRating::kExtreme},
  };
  for (const Named& named : kNamed) {
    EXPECT_STREQ(TechniqueName(named.technique), named.name);
    EXPECT_EQ(TechniqueRating(named.technique), named.rating) << named.name;
  }
  const char* const kRatingNames[] = {"none", "many", "easy", "moderate", "hard", "extreme", "fiendish"};
  for (int rating = 0; rating < 7; ++rating) {
    EXPECT_STREQ(RatingName(static_cast<PuzzleRating>(rating)), kRatingNames[rating]);
  }
}

// Boards no puzzle would be: every step must still be one the grid allows, and every path
// must end.
void ExpectPathEnds(const int32_t digits[81]) {
  LogicGrid grid;
  StartLogicGrid(digits, &grid);
  for (int cell = 0; cell < 81; ++cell) {
    ASSERT_TRUE(grid.digits[cell] >= 0 && grid.digits[cell] <= 9);
    ASSERT_EQ(grid.candidates[cell] & ~0x1ffu, 0u);
  }
  LogicStep step;
  int steps = 0;
  while (FindNextStep(grid, &step)) {
    ASSERT_LT(steps++, kMaxSteps);
    ASSERT_TRUE(step.digit >= 1 && step.digit <= 9);
    if (step.placedCell >= 0) {
      ASSERT_LT(step.placedCell, 81);
      ASSERT_EQ(grid.digits[step.placedCell], 0);
      ASSERT_TRUE(HasCandidate(grid, step.placedCell, step.digit));
    } else {
      ASSERT_GE(step.removedCount, 1);
      for (int k = 0; k < step.removedCount; ++k) ASSERT_TRUE(HasCandidate(grid, step.removedCells[k], step.digit));
    }
    ApplyStep(step, &grid);
  }
  LogicGrid again;
  StartLogicGrid(digits, &again);
  EXPECT_EQ(SolveByLogic(&again, nullptr, nullptr).steps, steps);
  RatePuzzle(digits);
}

TEST(LogicalSolverRobustness, ContradictoryBoardsEndWithoutHarm) {
  const char* const kBoards[] = {
      "555555555555555555555555555555555555555555555555555555555555555555555555555555555",
      "123456789123456789123456789123456789123456789123456789123456789123456789123456789",
      "12345678.........9...............................................................",
      "11.......................................................................1.......",
      "12.......34.......56.......78............................................9.......",
  };
  for (const char* text : kBoards) {
    SCOPED_TRACE(text);
    ExpectPathEnds(ParseBoard(text).digits);
  }
  int32_t outOfRange[81];
  for (int cell = 0; cell < 81; ++cell) outOfRange[cell] = cell % 3 == 0 ? -7 + cell : 0;
  outOfRange[40] = 1 << 30;
  ExpectPathEnds(outOfRange);
}

TEST(LogicalSolverRobustness, RandomBoardsOfAnyDigitsEndWithoutHarm) {
  RandomSource random;
  random.Seed(17);
  for (int k = 0; k < 2000; ++k) {
    // From a few givens, duplicates rare, to many, duplicates everywhere.
    const int givens = 8 + k % 40;
    int32_t digits[81] = {};
    for (int g = 0; g < givens; ++g) digits[random.Next() % 81] = 1 + random.Next() % 9;
    ExpectPathEnds(digits);
    if (testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
