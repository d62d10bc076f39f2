// The hint ladder as a pure rule: which rung says what, lights which cells and does what,
// for a board right, wrong, custom, solved or stuck, with and without the player's marks;
// the sentence of every technique; and, over generated puzzles, that climbing the ladder
// with each rung 3 made solves the puzzle without ever contradicting the solution.
#include "game/hint_ladder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/candidate_counter.h"
#include "engine/exact_cover_solver.h"
#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "game/puzzle_command_rules.h"

namespace {

// A pointing step's board: box 3's 5s lie in column 9 (r1c9, r3c9), so r5c9, r6c9 and
// r7c9 cannot hold 5, after which r7c9 can hold only 4.
constexpr const char* kPointingBoard =
    "1432.798.562.4.37189731.24.9145726383.64.1......6.3....397.........3..924......63";
constexpr const char* kEmptyBoard =
    ".................................................................................";

int CellOf(const std::string& name) { return (name[1] - '1') * 9 + (name[3] - '1'); }

std::string CellName(int cell) { return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1); }

std::string CellNames(const int8_t cells[], int count) {
  std::string names;
  for (int k = 0; k < count; ++k) names += (k > 0 ? " " : "") + CellName(cells[k]);
  return names;
}

std::string UnitNames(uint32_t units) {
  static const char* const kKinds[] = {"box ", "row ", "column "};
  std::string names;
  for (int unit = 0; unit < 27; ++unit) {
    if ((units >> unit & 1) != 0) names += (names.empty() ? "" : " ") + std::string(kKinds[unit / 9]) + std::to_string(unit % 9 + 1);
  }
  return names;
}

// "place r7c9=4", "empty r1c5", "remove 5 from r6c9" or "none".
std::string ActionText(const HintAction& action) {
  switch (action.kind) {
    case HintActionKind::kNone:
      return "none";
    case HintActionKind::kEmptyCell:
      return "empty " + CellName(action.cell);
    case HintActionKind::kPlaceDigit:
      return "place " + CellName(action.cell) + "=" + std::to_string(action.digit);
    case HintActionKind::kRemoveMarks:
      return "remove " + std::to_string(action.digit) + " from " + CellNames(action.cells, action.cellCount);
  }
  return "?";
}

// The solution of `digits` by the exact-cover counter; the board must have exactly one.
void SolveInto(const int32_t digits[81], int32_t solution[81]) {
  uint16_t candidates[81];
  for (int cell = 0; cell < 81; ++cell) candidates[cell] = static_cast<uint16_t>(digits[cell] ? 1u << (digits[cell] - 1) : 0x1ffu);
  int32_t found[2 * 81];
  ASSERT_EQ(CountCandidateSolutions(candidates, 2, found), 1);
  std::memcpy(solution, found, 81 * sizeof(int32_t));
}

enum class Kind { kGenerated, kCustom };

// `text`'s digits as givens of a generated puzzle, with its counted solution, or as the
// entries of a custom one (no givens, the stored solution left empty as the game leaves it).
PuzzleBoard BoardOf(const char* text, Kind kind) {
  PuzzleBoard board;
  for (int cell = 0; cell < 81; ++cell) {
    board.cellDigits[cell] = text[cell] == '.' ? 0 : text[cell] - '0';
    board.givenFlags[cell] = kind == Kind::kGenerated && board.cellDigits[cell] != 0;
  }
  if (kind == Kind::kGenerated) SolveInto(board.cellDigits, board.solution);
  return board;
}

void Enter(PuzzleBoard* board, const std::string& cell, int digit) { board->cellDigits[CellOf(cell)] = digit; }

void Pencil(PuzzleBoard* board, const std::string& cell, const std::string& digits) {
  for (char digit : digits) board->pencilMarks[CellOf(cell) * 9 + digit - '1'] = 1;
}

// Asks the ladder as the game does: its record `state` takes the board and recounts it,
// then the ladder reads the board and its solver.
void Ask(PuzzleState* state, const PuzzleBoard& board, int rung, Hint* hint) {
  state->board = board;
  state->SyncEngineAndSolve();
  ClimbHintLadder(state->board, state->solver, rung, hint);
}

// The same on a new record, so that no earlier board's matrix counts.
void AskAfresh(const PuzzleBoard& board, int rung, Hint* hint) {
  const auto state = std::make_unique<PuzzleState>();
  Ask(state.get(), board, rung, hint);
}

// ---- The ladder's table.

struct Mark {
  const char* cell;
  const char* digits;
};

struct Entry {
  const char* cell;
  int digit;
};

struct LadderCase {
  const char* what;
  const char* board;
  Kind kind;
  std::vector<Entry> entries;
  std::vector<Mark> marks;
  int rung;
  HintKind hintKind;
  const char* sentence;
  const char* shaded;
  const char* acted;
  const char* proving;
  const char* action;
  bool canClimb;
  bool offerSolve = false;
};

constexpr const char* kPointingWords = "In box 3 every 5 lies in column 9, so r5c9, r6c9 and r7c9 cannot hold 5";
const std::string kPointingLedOn = std::string(kPointingWords) + ", so r7c9 can hold only 4.";
const std::string kPointingAlone = std::string(kPointingWords) + ".";

const LadderCase kLadderCases[] = {
    // A right board without marks: the removal goes on to the placement it leads to.
    {"right, no marks", kPointingBoard, Kind::kGenerated, {}, {}, 1, HintKind::kStep, "Pointing in box 3.", "box 3", "", "",
     "none", true},
    {"right, no marks", kPointingBoard, Kind::kGenerated, {}, {}, 2, HintKind::kStep, kPointingLedOn.c_str(), "box 3",
     "r5c9 r6c9 r7c9", "r1c9 r3c9", "none", true},
    {"right, no marks", kPointingBoard, Kind::kGenerated, {}, {}, 3, HintKind::kStep, kPointingLedOn.c_str(), "box 3",
     "r5c9 r6c9 r7c9", "r1c9 r3c9", "place r7c9=4", false},
    // A right entry is no wrong one: the hint is the step it opens.
    {"right entry", kPointingBoard, Kind::kGenerated, {{"r1c5", 5}}, {}, 3, HintKind::kStep, "r1c9 can hold only 6.",
     "box 3", "r1c9", "", "place r1c9=6", false},
    // The player pencilled the 5 in one of the cells: rung 3 takes that mark out, and
    // only that one, and the ladder stops at the removal.
    {"right, the digit pencilled", kPointingBoard, Kind::kGenerated, {}, {{"r6c9", "459"}, {"r7c9", "4"}}, 2,
     HintKind::kStep, kPointingAlone.c_str(), "box 3", "r5c9 r6c9 r7c9", "r1c9 r3c9", "none", true},
    {"right, the digit pencilled", kPointingBoard, Kind::kGenerated, {}, {{"r6c9", "459"}, {"r7c9", "4"}}, 3,
     HintKind::kStep, kPointingAlone.c_str(), "box 3", "r5c9 r6c9 r7c9", "r1c9 r3c9", "remove 5 from r6c9", false},
    // Marks in some of the cells, none of them the digit: the rest hold no marks, so the
    // ladder goes on to the placement.
    {"right, some cells marked without it", kPointingBoard, Kind::kGenerated, {}, {{"r5c9", "27"}}, 3, HintKind::kStep,
     kPointingLedOn.c_str(), "box 3", "r5c9 r6c9 r7c9", "r1c9 r3c9", "place r7c9=4", false},
    // Marks in every cell, none the digit: the player has made this removal already, so
    // the hint is the step after it.
    {"right, the removal shown by the marks", kPointingBoard, Kind::kGenerated, {},
     {{"r5c9", "27"}, {"r6c9", "29"}, {"r7c9", "4"}}, 2, HintKind::kStep, "r7c9 can hold only 4.", "box 9", "r7c9", "",
     "none", true},
    // Wrong entries: first without a place, then the first in reading order, then emptied.
    {"wrong", kPointingBoard, Kind::kGenerated, {{"r5c9", 2}, {"r1c5", 6}}, {}, 1, HintKind::kWrongEntry,
     "A digit on the board is wrong.", "", "", "", "none", true},
    {"wrong", kPointingBoard, Kind::kGenerated, {{"r5c9", 2}, {"r1c5", 6}}, {}, 2, HintKind::kWrongEntry,
     "The 6 in r1c5 is wrong.", "", "r1c5", "", "none", true},
    {"wrong", kPointingBoard, Kind::kGenerated, {{"r5c9", 2}, {"r1c5", 6}}, {{"r1c5", "5"}}, 3, HintKind::kWrongEntry,
     "The 6 in r1c5 is wrong.", "", "r1c5", "", "empty r1c5", false},
    // A custom puzzle with its one solution is hinted as a generated one.
    {"custom, solvable", kPointingBoard, Kind::kCustom, {}, {}, 3, HintKind::kStep, kPointingLedOn.c_str(), "box 3",
     "r5c9 r6c9 r7c9", "r1c9 r3c9", "place r7c9=4", false},
    // A custom puzzle without a solution (two 5s in row 1): its entries against the
    // solution of its givens alone, of which it has none, that "Solve" would put in; the
    // first it would change is wrong.
    {"custom, no solution", kEmptyBoard, Kind::kCustom, {{"r1c5", 5}, {"r1c6", 5}}, {}, 1, HintKind::kWrongEntry,
     "A digit on the board is wrong.", "", "", "", "none", true},
    {"custom, no solution", kEmptyBoard, Kind::kCustom, {{"r1c5", 5}, {"r1c6", 5}}, {}, 3, HintKind::kWrongEntry,
     "The 5 in r1c5 is wrong.", "", "r1c5", "", "empty r1c5", false},
    // A custom board with many solutions and no step: stuck, "Solve" offered.
    {"stuck", kEmptyBoard, Kind::kCustom, {}, {}, 1, HintKind::kStuck, "No technique finds a next step.", "", "", "",
     "none", false, true},
    {"stuck", kEmptyBoard, Kind::kCustom, {}, {}, 3, HintKind::kStuck, "No technique finds a next step.", "", "", "",
     "none", false, true},
    // Rungs out of range are taken into 1..3.
    {"rung below", kPointingBoard, Kind::kGenerated, {}, {}, 0, HintKind::kStep, "Pointing in box 3.", "box 3", "", "",
     "none", true},
    {"rung above", kPointingBoard, Kind::kGenerated, {}, {}, 9, HintKind::kStep, kPointingLedOn.c_str(), "box 3",
     "r5c9 r6c9 r7c9", "r1c9 r3c9", "place r7c9=4", false},
};

TEST(HintLadder, EachRungSaysLightsAndDoesWhatTheBoardAndTheMarksCallFor) {
  for (const LadderCase& test : kLadderCases) {
    SCOPED_TRACE(std::string(test.what) + ", rung " + std::to_string(test.rung));
    PuzzleBoard board = BoardOf(test.board, test.kind);
    for (const Entry& entry : test.entries) Enter(&board, entry.cell, entry.digit);
    for (const Mark& mark : test.marks) Pencil(&board, mark.cell, mark.digits);
    Hint hint;
    AskAfresh(board, test.rung, &hint);
    EXPECT_EQ(static_cast<int>(hint.kind), static_cast<int>(test.hintKind));
    EXPECT_STREQ(hint.sentence, test.sentence);
    EXPECT_EQ(UnitNames(hint.shadedUnits), test.shaded);
    EXPECT_EQ(CellNames(hint.actedCells, hint.actedCount), test.acted);
    EXPECT_EQ(CellNames(hint.provingCells, hint.provingCount), test.proving);
    EXPECT_EQ(ActionText(hint.action), test.action);
    EXPECT_EQ(hint.canClimb, test.canClimb);
    EXPECT_EQ(hint.offerSolve, test.offerSolve);
  }
}

TEST(HintLadder, ASolvedBoardSaysSoOnEveryRung) {
  int32_t solution[81];
  PuzzleBoard puzzle = BoardOf(kPointingBoard, Kind::kGenerated);
  std::memcpy(solution, puzzle.solution, sizeof solution);
  for (Kind kind : {Kind::kGenerated, Kind::kCustom}) {
    PuzzleBoard board = BoardOf(kPointingBoard, kind);
    std::memcpy(board.cellDigits, solution, sizeof solution);
    for (int rung = kFirstHintRung; rung <= kLastHintRung; ++rung) {
      Hint hint;
      AskAfresh(board, rung, &hint);
      EXPECT_EQ(hint.kind, HintKind::kSolved);
      EXPECT_STREQ(hint.sentence, "Solved.");
      EXPECT_EQ(hint.action.kind, HintActionKind::kNone);
      EXPECT_FALSE(hint.canClimb);
      EXPECT_EQ(hint.actedCount + hint.provingCount, 0);
    }
  }
}

TEST(HintLadder, OnACustomBoardWithoutASolutionTheEntriesEmptiedAreThoseSolveWouldChange) {
  PuzzleBoard board = BoardOf(kEmptyBoard, Kind::kCustom);
  for (const Entry& entry : {Entry{"r1c5", 5}, Entry{"r1c6", 5}, Entry{"r4c1", 3}, Entry{"r9c9", 1}}) {
    Enter(&board, entry.cell, entry.digit);
  }
  const auto state = std::make_unique<PuzzleState>();
  state->board = board;
  state->SyncEngineAndSolve();
  ASSERT_EQ(state->solver.solutionCount, 0);
  int32_t pending[81];
  bool spins[81];
  ASSERT_TRUE(PlanSolve(board.cellDigits, board.givenFlags, state->solver, false, pending, spins));
  Hint hint;
  ClimbHintLadder(state->board, state->solver, kLastHintRung, &hint);
  ASSERT_EQ(hint.action.kind, HintActionKind::kEmptyCell);
  const int emptied = hint.action.cell;
  EXPECT_TRUE(spins[emptied]) << CellName(emptied);
  for (int cell = 0; cell < emptied; ++cell) {
    EXPECT_FALSE(board.cellDigits[cell] != 0 && spins[cell]) << CellName(cell) << " comes first in reading order";
  }
}

TEST(HintLadder, TheBoardIsOnlyRead) {
  PuzzleBoard board = BoardOf(kPointingBoard, Kind::kGenerated);
  Enter(&board, "r1c5", 6);
  Pencil(&board, "r6c9", "5");
  const auto state = std::make_unique<PuzzleState>();
  state->board = board;
  state->SyncEngineAndSolve();
  const auto before = std::make_unique<PuzzleState>(*state);
  Hint hint;
  for (int rung = kFirstHintRung; rung <= kLastHintRung; ++rung) ClimbHintLadder(state->board, state->solver, rung, &hint);
  EXPECT_EQ(std::memcmp(&before->board, &state->board, sizeof board), 0);
  EXPECT_EQ(std::memcmp(before->solver.links, state->solver.links, sizeof before->solver.links), 0);
  EXPECT_EQ(std::memcmp(before->solver.solutionDigits, state->solver.solutionDigits, sizeof before->solver.solutionDigits), 0);
}

// ---- The words of every technique.

struct TechniqueWords {
  const char* board;  // the technique's step comes first on it
  Technique technique;
  const char* where;     // rung 1
  const char* sentence;  // rung 2, with every candidate pencilled
};

// Boards along generated puzzles' paths whose first step is the technique, as the
// logical solver's own tests have them.
const TechniqueWords kTechniqueWords[] = {
    {".....79..56..4.37.8......4.9.45....83.6..1......6.3....397.........3...24......6.", Technique::kNakedSingle,
     "Naked single in box 3.", "r2c9 can hold only 1."},
    {"143..79..562.4.371897....4.9145726383.6..1......6.3....397.........3...24......6.", Technique::kHiddenSingle,
     "Hidden single in box 2.", "In box 2, 3 fits only in r3c4."},
    {"1432.798.562.4.37189731.24.9145726383.64.152....6.341..397...54....34.924......63", Technique::kHiddenSingle,
     "Hidden single in row 7.", "In row 7, 1 fits only in r7c7."},
    {"596.1..4..8..5..2..27...65.63.1.9.7.91.7.5...875...194.69...73..48....1..53.9.4..", Technique::kHiddenSingle,
     "Hidden single in column 3.", "In column 3, 1 fits only in r2c3."},
    {kPointingBoard, Technique::kPointing, "Pointing in box 3.", kPointingAlone.c_str()},
    {"..5.8..477....19...8...6..1.79......35....7.4......539538912476..48...93.976348..", Technique::kClaiming,
     "Claiming in column 3.", "In column 3 every 1 lies in box 4, so r4c1, r6c1 and r6c2 cannot hold 1."},
    {"6917.485.7..8.6.1...8.1.7..317.8...98.2...1..95.....87279568431........818.3.9.7.", Technique::kNakedPair,
     "Naked pair in row 5.", "In row 5, r5c2 and r5c8 can hold only 4 and 6, so r5c4, r5c5 and r5c9 cannot hold 4."},
    {"17.6359.4496812753..34796....9.6.8.77...9.46.6.172.395914356278325987146867241539", Technique::kNakedTriple,
     "Naked triple in row 4.", "In row 4, r4c1, r4c4 and r4c8 can hold only 1, 2 and 5, so r4c2 cannot hold 5."},
    {".8.6.9.......3...6631..529.5.3.....2.7.....6.2..3..4.9..95.38..3...4.......7.1.3.", Technique::kNakedQuad,
     "Naked quad in column 7.",
     "In column 7, r1c7, r2c7, r4c7 and r5c7 can hold only 1, 3, 5 and 7, so r8c7 cannot hold 1."},
    {"...1...6..1...2..5.3..7..1.3.9.....1651.27....48.1.....6.581..919..3645858..941.6", Technique::kHiddenPair,
     "Hidden pair in box 6.", "In box 6, 5 and 6 fit only in r4c7 and r6c7, so r4c7 and r6c7 cannot hold 2."},
    {"8.3.5297....4..6..1...37..5..63.9..83...2.7...28.7634....7.....28..6....6.128..9.", Technique::kHiddenTriple,
     "Hidden triple in box 9.",
     "In box 9, 2, 6 and 8 fit only in r7c7, r7c8 and r7c9, so r7c7, r7c8 and r7c9 cannot hold 1."},
    {"....9..64...47.12......63.5.562.14.71....7....729...135.47..9.1.87..9..6.91.5....", Technique::kHiddenQuad,
     "Hidden quad in box 1.",
     "In box 1, 1, 2, 4 and 7 fit only in r1c1, r1c2, r3c1 and r3c2, so r1c1 and r1c2 cannot hold 3."},
    {"..91.276.27.64598..6.9.7.259.2.6...8.37824.1948..9.2..7..318.9...8.59..7.9..768..", Technique::kXWing,
     "X-Wing in rows 5 and 8.", "Every 6 of rows 5 and 8 lies in column 1 or 7, so r7c7 cannot hold 6."},
    {"653.72.411.74.36522.4165....425...6..6..24..557.63.429825349716416.5.293739216584", Technique::kSwordfish,
     "Swordfish in columns 2, 5 and 9.",
     "Every 8 of columns 2, 5 and 9 lies in row 2, 3 or 4, so r3c7, r4c6 and r4c7 cannot hold 8."},
    {"46....72137....694921674853.86.4.91..329.647..94.5.36.659138247213467589847...136", Technique::kXYWing,
     "XY-Wing around r6c6.",
     "r6c6 holds 1 or 2, r5c5 holds 1 or 8 and r6c9 holds 2 or 8: whichever r6c6 holds, r5c5 or r6c9 is 8, so r5c9 "
     "and r6c4 cannot hold 8."},
    {".18.94753.73..5194954.1.86249...637576..4.92838.9..41654..39281839...64712.4.8539", Technique::kXYZWing,
     "XYZ-Wing around r6c5.",
     "r6c5 holds 2, 5 or 7, r6c6 holds 2 or 7 and r8c5 holds 2 or 5: one of the three is 2, so r4c5 cannot hold 2."},
    {"934251768.71.3942525...4913125.4.897..952734174319825649..1.5.23.29.51.4517482639", Technique::kSkyscraper,
     "Skyscraper in columns 3 and 5.",
     "In column 3, 6 goes only in r3c3 or r7c3 and in column 5, 6 goes only in r3c5 or r8c5; r3c3 and r3c5 cannot "
     "both hold it, so r7c3 or r8c5 does, and r7c4, r7c6 and r8c2 cannot hold 6."},
    {".312.648996..1.273.2...3651453.2..1618634..922796.134.6127...3439..6.127.4.13296.", Technique::kTwoStringKite,
     "Two-string kite in row 6 and column 7.",
     "In row 6, 5 goes only in r6c5 or r6c9 and in column 7, 5 goes only in r5c7 or r7c7; r6c9 and r5c7 cannot both "
     "hold it, so r6c5 or r7c7 does, and r7c5 cannot hold 5."},
    {".5....78.729..8..684.67.....1.5.3978397..6..158.91736..6.3.18.743876..1..7....6..", Technique::kEmptyRectangle,
     "Empty rectangle in box 5.",
     "In box 5 every 4 lies in row 5 or column 5, and in column 7, 4 goes only in r5c7 or r2c7, so r2c5 cannot "
     "hold 4."},
    {"1364.2....52.17..67.9356.1.9....15.36715.394.5.3..4..129.168...31.2456...6.73912.", Technique::kWWing,
     "W-Wing in box 6.",
     "r5c5 and r6c2 both hold only 2 and 8; in box 6, 2 goes only in r5c9 or r6c7, each end seeing one of them, so "
     "one of the two is 8, and r6c4 and r6c5 cannot hold 8."},
    {"8..256174745189236....3.598578342619..269.8.7.6.87.3.2.5..2.981..751846318.96.725", Technique::kUniqueRectangle,
     "Unique rectangle in rows 3 and 7.",
     "r3c4, r3c6 and r7c4 hold only 4 and 7; were r7c6 4 or 7 too, the four could swap them and the puzzle would "
     "have two solutions, so r7c6 cannot hold 4."},
    {"2..658794895247163.6.391285.8.56.3..572813946..647.85.62.1845.9.589.641.1497.56.8", Technique::kBugPlusOne,
     "BUG+1.",
     "Every open cell but r4c9 has two candidates left; were it not 2, the puzzle would have two solutions, so r4c9 "
     "is 2."},
    {".418...2.25.641.97....3241..12..6.74..642.15.48.1..26....21..4.19..64.82.24..5.31", Technique::kSimpleColouring,
     "Simple colouring of the 8s.",
     "Along the units where 8 has two places, it goes either in r2c3, r3c9, r4c7, r5c6 and r9c5 or in r2c7, r4c5, "
     "r5c9, r7c6 and r9c1; r3c1 and r7c3 see both, so cannot hold 8."},
    {".7382196.68.53..1221.64.83....16..79961.7528.347982156...79.6217...16598196258.4.", Technique::kSimpleColouring,
     "Simple colouring of the 4s.",
     "Along the units where 4 has two places, it goes either in r1c9, r2c3, r4c7, r5c4, r7c1, r7c6 and r8c3 or in "
     "r1c1, r2c7, r4c6, r5c9 and r8c4; r2c3 and r8c3 of the first see each other, so r1c9, r2c3, r4c7, r5c4, r7c1, "
     "r7c6 and r8c3 cannot hold 4."},
    {"..8.6357.7.598..1...3.574..92..7..4.38..1...545.32..6..79.361.4..489..3..32741.5.", Technique::kXChain,
     "X-Chain of the 2s.",
     "If r2c6 were not 2, then r8c6=2, r7c4 not 2, r7c8=2, r5c8 not 2, r5c7=2: so r2c6 or r5c7 is 2, and r2c7 "
     "cannot hold 2."},
    {"637.1...55147.69.32893541679.3842..14216758397.8193..434..61..81765....289.4.7.16", Technique::kXYChain,
     "XY-Chain.",
     "If r1c7 were not 2, then r1c7=4, r8c7 not 4, r8c7=3, r8c5 not 3, r8c5=8, r2c5 not 8, r2c5=2: so r1c7 or r2c5 "
     "is 2, and r1c4 and r2c8 cannot hold 2."},
    {".6.7...4.4....1..8..8...2...5..6...1...2.9...9...3..8.5.3...7..1..5....4.7...3.5.", Technique::kForcingChain,
     "Forcing chain.",
     "If r1c3 were 2, then r1c1=3, r2c3=5, r2c5=2, r1c7=1, r5c2=3, r2c8=7, r5c8=6, r3c9=3, r1c9=5, r9c1=6, r5c9=7, "
     "r9c9=2 and r6c9 could hold no digit: a contradiction, so r1c3 is not 2."},
};

TEST(HintLadderWords, EveryTechniqueIsNamedWhereItActsAndSaidInOneSentence) {
  bool covered[kTechniqueCount] = {};
  for (const TechniqueWords& test : kTechniqueWords) {
    SCOPED_TRACE(test.board);
    PuzzleBoard board = BoardOf(test.board, Kind::kGenerated);
    AutoFillMarks(board.cellDigits, board.pencilMarks);  // so that no removal goes on to a placement
    Hint where;
    Hint said;
    AskAfresh(board, 1, &where);
    AskAfresh(board, 2, &said);
    EXPECT_EQ(where.technique, test.technique);
    EXPECT_STREQ(where.sentence, test.where);
    EXPECT_STREQ(said.sentence, test.sentence);
    EXPECT_LE(std::strlen(said.sentence), LongestHintSentence(test.technique));
    covered[static_cast<int>(test.technique)] = true;
  }
  for (int technique = 0; technique < kTechniqueCount; ++technique) {
    EXPECT_TRUE(covered[technique]) << HintTechniqueName(static_cast<Technique>(technique)) << " has no board";
  }
}

TEST(HintLadderWords, EveryBoundFitsTheBufferAndEveryNameIsItsOwn) {
  for (int first = 0; first < kTechniqueCount; ++first) {
    const Technique technique = static_cast<Technique>(first);
    EXPECT_LT(LongestHintSentence(technique), kHintTextSize);
    for (int second = first + 1; second < kTechniqueCount; ++second) {
      EXPECT_STRNE(HintTechniqueName(technique), HintTechniqueName(static_cast<Technique>(second)));
    }
  }
}

// ---- Climbing over generated puzzles.

constexpr int kPuzzlesPerKind = 140;       // of each symmetry type and difficulty
constexpr int kMaxAsks = 81 * 10 + 81;     // a placement or removal each, and every entry emptied

// How a climb starts: with the player's marks or without, with a wrong entry or without,
// the puzzle as generated or entered as a custom one (its givens all entries).
struct ClimbStart {
  bool marks;
  bool wrongEntry;
  Kind kind;
};

// The counter's number of solutions of the board as it stands, up to two.
int SolutionsOf(const PuzzleBoard& board) {
  uint16_t candidates[81];
  for (int cell = 0; cell < 81; ++cell) {
    const int digit = board.cellDigits[cell];
    candidates[cell] = static_cast<uint16_t>(digit ? 1u << (digit - 1) : 0x1ffu);
  }
  return CountCandidateSolutions(candidates, 2, nullptr);
}

// Makes `board`'s givens entries: the same puzzle entered as a custom one.
void EnterAsCustom(PuzzleBoard* board) {
  for (uint8_t& given : board->givenFlags) given = 0;
}

// Puts a wrong digit into the first empty cell: the solution's next digit round.
void EnterWrongDigit(PuzzleBoard* board) {
  for (int cell = 0; cell < 81; ++cell) {
    if (board->cellDigits[cell] != 0) continue;
    board->cellDigits[cell] = board->solution[cell] % 9 + 1;
    return;
  }
}

// Checks rung 3 of `hint` against the solution, then makes it. A custom puzzle whose
// clash emptied one of its clues may have several solutions: there, what is emptied is
// so only on a board without a solution, and what is placed or removed keeps one.
void CheckAndMakeOnCustom(const Hint& hint, PuzzleBoard* board);

void CheckAndMake(const Hint& hint, Kind kind, PuzzleBoard* board) {
  if (kind == Kind::kCustom) {
    ASSERT_NO_FATAL_FAILURE(CheckAndMakeOnCustom(hint, board));
    return;
  }
  const HintAction& action = hint.action;
  ASSERT_EQ(hint.kind == HintKind::kSolved, action.kind == HintActionKind::kNone) << hint.sentence;
  for (int k = 0; k < hint.actedCount; ++k) {
    for (int p = 0; p < hint.provingCount; ++p) ASSERT_NE(hint.actedCells[k], hint.provingCells[p]) << hint.sentence;
  }
  if (hint.kind == HintKind::kStep) {
    ASSERT_LE(std::strlen(hint.sentence), LongestHintSentence(hint.technique)) << hint.sentence;
  }
  switch (action.kind) {
    case HintActionKind::kNone:
      return;
    case HintActionKind::kEmptyCell:
      ASSERT_EQ(board->givenFlags[action.cell], 0);
      ASSERT_NE(board->cellDigits[action.cell], board->solution[action.cell]);
      board->cellDigits[action.cell] = 0;
      return;
    case HintActionKind::kPlaceDigit:
      ASSERT_EQ(board->cellDigits[action.cell], 0) << hint.sentence;
      ASSERT_EQ(action.digit, board->solution[action.cell]) << hint.sentence;
      board->cellDigits[action.cell] = action.digit;
      return;
    case HintActionKind::kRemoveMarks:
      ASSERT_GT(action.cellCount, 0) << hint.sentence;
      for (int k = 0; k < action.cellCount; ++k) {
        const int cell = action.cells[k];
        ASSERT_NE(action.digit, board->solution[cell]) << hint.sentence;
        ASSERT_NE(board->pencilMarks[cell * 9 + action.digit - 1], 0) << hint.sentence;
        board->pencilMarks[cell * 9 + action.digit - 1] = 0;
      }
      return;
  }
}

void CheckAndMakeOnCustom(const Hint& hint, PuzzleBoard* board) {
  const HintAction& action = hint.action;
  const bool solvable = SolutionsOf(*board) > 0;
  ASSERT_EQ(action.kind == HintActionKind::kEmptyCell, !solvable) << hint.sentence;
  if (action.kind == HintActionKind::kEmptyCell) {
    board->cellDigits[action.cell] = 0;
  } else if (action.kind == HintActionKind::kPlaceDigit) {
    board->cellDigits[action.cell] = action.digit;
    ASSERT_GT(SolutionsOf(*board), 0) << hint.sentence;
  } else if (action.kind == HintActionKind::kRemoveMarks) {
    for (int k = 0; k < action.cellCount; ++k) board->pencilMarks[action.cells[k] * 9 + action.digit - 1] = 0;
  }
}

class HintLadderClimb : public testing::TestWithParam<ClimbStart> {};

TEST_P(HintLadderClimb, RungThreeAloneSolvesEveryGeneratedPuzzleAndNeverContradictsItsSolution) {
  const ClimbStart start = GetParam();
  RandomSource random;
  random.Seed(2027u + 4u * (start.kind == Kind::kCustom) + 2u * start.marks + start.wrongEntry);
  // A custom puzzle's clash is settled against the grid "Solve" would put in, which may
  // empty its clues too and leave a board of several solutions, where logic can end.
  const bool mayEndStuck = start.kind == Kind::kCustom && start.wrongEntry;
  auto state = std::make_unique<PuzzleState>();
  for (int type = 0; type < 5; ++type) {
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
      for (int puzzle = 0; puzzle < kPuzzlesPerKind; ++puzzle) {
        state->GeneratePuzzle(type, difficulty, random);
        PuzzleBoard board = state->board;
        if (start.marks) AutoFillMarks(board.cellDigits, board.pencilMarks);
        if (start.wrongEntry) EnterWrongDigit(&board);
        if (start.kind == Kind::kCustom) EnterAsCustom(&board);
        Hint hint;
        int asks = 0;
        for (; asks < kMaxAsks; ++asks) {
          Ask(state.get(), board, kLastHintRung, &hint);
          if (hint.kind == HintKind::kSolved || (hint.offerSolve && mayEndStuck)) break;
          ASSERT_FALSE(hint.offerSolve) << hint.sentence;
          ASSERT_NE(hint.kind, HintKind::kStuck) << "type " << type << " difficulty " << difficulty;
          ASSERT_NO_FATAL_FAILURE(CheckAndMake(hint, start.kind, &board));
        }
        ASSERT_LT(asks, kMaxAsks);
        if (start.kind == Kind::kGenerated || !start.wrongEntry) {
          ASSERT_EQ(std::memcmp(board.cellDigits, board.solution, sizeof board.solution), 0);
        } else if (hint.offerSolve) {
          ASSERT_EQ(hint.action.kind, HintActionKind::kNone);
          ASSERT_GT(SolutionsOf(board), 0);
        } else {
          ASSERT_EQ(SolutionsOf(board), 1);  // full and valid
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, HintLadderClimb,
                         testing::Values(ClimbStart{false, false, Kind::kGenerated}, ClimbStart{true, false, Kind::kGenerated},
                                         ClimbStart{false, true, Kind::kGenerated}, ClimbStart{true, true, Kind::kGenerated},
                                         ClimbStart{false, false, Kind::kCustom}, ClimbStart{true, true, Kind::kCustom}));

}  // namespace
