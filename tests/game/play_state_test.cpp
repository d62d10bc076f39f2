// The play of a puzzle on its own, without settings or files: what a new or loaded board
// starts from, and what setting a position up may touch.
#include "game/play_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// A complete valid grid.
int GridDigit(int cell) {
  const int row = cell / 9, col = cell % 9;
  return (row * 3 + row / 3 + col) % 9 + 1;
}

// The grid with `empty` cells left open; every other cell a given.
PuzzleBoard GridBoard(std::initializer_list<int> empty) {
  PuzzleBoard board;
  for (int cell = 0; cell < 81; ++cell) {
    board.solution[cell] = board.cellDigits[cell] = GridDigit(cell);
    board.givenFlags[cell] = 1;
  }
  for (int cell : empty) board.cellDigits[cell] = board.givenFlags[cell] = 0;
  return board;
}

bool NothingWaits(const PlayState& play) {
  return std::all_of(std::begin(play.PendingDigits()), std::end(play.PendingDigits()),
                     [](int32_t digit) { return digit == kNoWaitingDigit; });
}

class PlayStateTest : public ::testing::Test {
 protected:
  // Some play on the grid: an entry waiting, a mark, a step undone, a hint taken.
  void PlaySome() {
    play->PlayBoard(GridBoard({3, 4}));
    ASSERT_TRUE(play->ChooseDigit(3, GridDigit(3)));
    play->ToggleMark(4, 2);
    bool spins[81];
    ASSERT_TRUE(play->Undo(spins));
    play->CountHint();
    ASSERT_FALSE(NothingWaits(*play));
    ASSERT_EQ(play->Counts().undosUsed, 1u);
  }
  std::unique_ptr<PlayState> play = std::make_unique<PlayState>();
};

TEST_F(PlayStateTest, ANewOrLoadedBoardStartsAfresh) {
  struct Case {
    const char* what;
    std::function<void(PlayState&)> start;
    int solutions;
  } cases[] = {
      {"a loaded board", [](PlayState& p) { p.PlayBoard(GridBoard({0, 1, 2})); }, 1},
      {"a loaded empty board, of many solutions", [](PlayState& p) { p.PlayBoard(PuzzleBoard()); }, 2},
      {"a new puzzle",
       [](PlayState& p) {
         RandomSource random;
         random.Seed(3);
         p.NewPuzzle(0, 0, random);
       },
       1},
  };
  for (const Case& c : cases) {
    PlaySome();
    c.start(*play);
    EXPECT_TRUE(NothingWaits(*play)) << c.what;
    EXPECT_EQ(play->History().StepCount(), 0) << c.what;
    EXPECT_EQ(play->History().UndoneCount(), 0) << c.what << ": nothing to redo";
    EXPECT_EQ(play->Counts().hintsUsed, 0u) << c.what;
    EXPECT_EQ(play->Counts().undosUsed, 0u) << c.what;
    EXPECT_EQ(play->Puzzle().solver.solutionCount, c.solutions) << c.what << ": recounted";
  }
}

// A position set up changes the one thing it names: no step of the history, no mark, and
// nothing at all for a cell out of range.
TEST_F(PlayStateTest, SettingUpAWaitingDigitTouchesThatCellAlone) {
  PlaySome();
  const int steps = play->History().StepCount();
  const PuzzleBoard before = play->Puzzle().board;
  play->SetUpWaitingDigit(4, 7);
  EXPECT_EQ(play->PendingDigits()[4], 7);
  EXPECT_TRUE(play->AwaitsCommit(4));
  for (int cell : {-1, 81, 1000}) play->SetUpWaitingDigit(cell, 5);
  EXPECT_EQ(std::count(std::begin(play->PendingDigits()), std::end(play->PendingDigits()), 5), 0);
  EXPECT_EQ(play->History().StepCount(), steps);
  EXPECT_TRUE(std::equal(std::begin(before.pencilMarks), std::end(before.pencilMarks),
                         std::begin(play->Puzzle().board.pencilMarks)));
}

}  // namespace
