// The kind of the puzzle in play from its board alone: custom without givens, the solved
// test against the stored solution or the solver's, and the type the texts name.
#include "engine/puzzle_kind.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/symmetry_orbits.h"

namespace {

// A complete valid grid, and another one (its digits relabelled).
int GridDigit(int cell) { return (cell / 9 * 3 + cell / 27 + cell % 9) % 9 + 1; }
int OtherGridDigit(int cell) { return GridDigit(cell) % 9 + 1; }

// The complete grid shown, with `givens` flagged and `solution` stored.
PuzzleBoard CompleteBoard(std::initializer_list<int> givens, int (*solution)(int)) {
  PuzzleBoard board;
  for (int cell = 0; cell < 81; ++cell) {
    board.cellDigits[cell] = GridDigit(cell);
    board.solution[cell] = solution(cell);
  }
  for (int cell : givens) board.givenFlags[cell] = 1;
  return board;
}

TEST(PuzzleKind, ABoardWithoutGivensIsCustomAndSolvedAgainstTheSolver) {
  int32_t solverDigits[81], otherDigits[81];
  for (int cell = 0; cell < 81; ++cell) {
    solverDigits[cell] = GridDigit(cell);
    otherDigits[cell] = OtherGridDigit(cell);
  }
  struct Case {
    const char* what;
    PuzzleBoard board;
    const int32_t* solver;
    bool custom, solved;
  } cases[] = {
      {"generated, its solution shown", CompleteBoard({0, 40}, GridDigit), otherDigits, false, true},
      {"generated, another grid shown", CompleteBoard({0, 40}, OtherGridDigit), solverDigits, false, false},
      {"custom, the solver's grid shown", CompleteBoard({}, OtherGridDigit), solverDigits, true, true},
      {"custom, the solver's last grid is another", CompleteBoard({}, GridDigit), otherDigits, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCustomPuzzle(c.board), c.custom) << c.what;
    EXPECT_EQ(BoardIsSolved(c.board, c.solver), c.solved) << c.what;
  }
  PuzzleBoard unfinished = CompleteBoard({}, GridDigit);
  unfinished.cellDigits[30] = 0;
  EXPECT_FALSE(BoardIsSolved(unfinished, solverDigits)) << "an empty cell is never solved";
}

TEST(PuzzleKind, TheTextsNameTheKindOfTheBoardNotTheNextPuzzlesType) {
  struct Case {
    const char* what;
    PuzzleBoard board;
    int settingsType, shown;
  } cases[] = {
      {"custom board, asymmetric chosen", CompleteBoard({}, GridDigit), 0, kSymmetryCustom},
      {"custom board, vertical chosen", CompleteBoard({}, GridDigit), 3, kSymmetryCustom},
      {"generated, vertical chosen", CompleteBoard({0}, GridDigit), 3, 3},
      {"generated central, custom chosen", CompleteBoard({0, 80}, GridDigit), kSymmetryCustom, 2},
      {"generated asymmetric, custom chosen", CompleteBoard({0}, GridDigit), kSymmetryCustom, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownPuzzleType(c.board, c.settingsType), c.shown) << c.what;
}

TEST(PuzzleKind, GivensShowTheFirstPatternTheyFollow) {
  struct Case {
    std::initializer_list<int> givens;
    int type;
  } cases[] = {
      {{40}, 1},             // the centre alone follows every pattern
      {{0, 8, 72, 80}, 1},   // the four corners: a quarter turn
      {{0, 80}, 2},          // two opposite corners: a half turn only
      {{0, 8}, 3},           // a row's two ends: mirrored left to right
      {{0, 72}, 4},          // a column's two ends: mirrored top to bottom
      {{0}, 0},
      {{0, 8, 72}, 0},
  };
  for (const Case& c : cases) {
    uint8_t flags[81] = {};
    for (int cell : c.givens) flags[cell] = 1;
    EXPECT_EQ(SymmetryOfGivens(flags), c.type) << *c.givens.begin() << " and " << c.givens.size() - 1 << " more";
  }
}

}  // namespace
