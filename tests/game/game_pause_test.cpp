// The pause of the game: the clock stands, every board input is refused and changes
// nothing, and only a game in play pauses; no file keeps it.
#include "game/game_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/puzzle_file.h"
#include "scratch_directory.h"
#include "session_setup.h"

namespace {

// A complete valid grid.
int GridDigit(int cell) {
  const int row = cell / 9, col = cell % 9;
  return (row * 3 + row / 3 + col) % 9 + 1;
}

constexpr int kOpenCell = 3;      // empty, takes input
constexpr int kFilledCell = 4;    // not a given, shows its digit, has a mark
constexpr int kSecondOpen = 5;    // empty: the board is not solved by one entry

class GamePauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<GameSession>((scratch.path() + "/").c_str());
    EditBoard(*session, [](PuzzleBoard& board) {
      for (int cell = 0; cell < 81; ++cell) {
        board.solution[cell] = board.cellDigits[cell] = GridDigit(cell);
        board.givenFlags[cell] = 1;
      }
      for (int cell : {kOpenCell, kFilledCell, kSecondOpen}) board.givenFlags[cell] = 0;
      board.cellDigits[kOpenCell] = board.cellDigits[kSecondOpen] = 0;
      board.pencilMarks[kFilledCell * 9 + 1] = 1;
      board.solved = 0;
      board.elapsedSeconds = 10;
    });
    session->Recount();
    // One step to undo, one undone step to redo: every operation has something to do.
    ASSERT_TRUE(session->ToggleMark(kOpenCell, 1));
    ASSERT_TRUE(session->ToggleMark(kOpenCell, 2));
    bool spins[81];
    ASSERT_TRUE(session->Undo(spins));
  }
  // Everything an input could change.
  struct Snapshot {
    std::vector<uint8_t> board;
    std::vector<int32_t> pending;
    int steps, undone;
    uint32_t hints, undos;
    bool operator==(const Snapshot& o) const {
      return board == o.board && pending == o.pending && steps == o.steps && undone == o.undone &&
             hints == o.hints && undos == o.undos;
    }
  };
  Snapshot Take() const {
    uint8_t bytes[kPuzzleFileSize];
    EncodePuzzleFile(session->Puzzle().board, bytes);
    return {std::vector<uint8_t>(bytes, bytes + kPuzzleFileSize),
            std::vector<int32_t>(std::begin(session->PendingDigits()), std::end(session->PendingDigits())),
            session->History().StepCount(), session->History().UndoneCount(), session->Counts().hintsUsed,
            session->Counts().undosUsed};
  }
  void CommitAll() {
    for (int cell = 0; cell < 81; ++cell)
      if (session->AwaitsCommit(cell)) session->CommitCell(cell);
  }

  ScratchDirectory scratch;
  std::unique_ptr<GameSession> session;
};

// Each board input, paused and not: refused while paused, changing nothing at all, and
// taken as before once resumed.
TEST_F(GamePauseTest, EveryBoardInputIsRefusedWhilePausedAndTakenOnceResumed) {
  bool spins[81];
  struct Case {
    const char* what;
    std::function<bool(GameSession&)> input;
  } cases[] = {
      {"a digit", [](GameSession& s) { return s.ChooseDigit(kOpenCell, GridDigit(kOpenCell)); }},
      {"an empty", [](GameSession& s) { return s.EmptyCell(kFilledCell); }},
      {"the right press", [](GameSession& s) { return s.MoveShownDigitToMarks(kFilledCell); }},
      {"a mark", [](GameSession& s) { return s.ToggleMark(kOpenCell, 5); }},
      {"Auto fill", [](GameSession& s) { return s.AutoFill(); }},
      {"Solve", [&](GameSession& s) { return s.PlanSolve(spins); }},
      {"undo", [&](GameSession& s) { return s.Undo(spins); }},
      {"redo", [&](GameSession& s) { return s.Redo(spins); }},
      {"a hint", [](GameSession& s) { return s.CountHint(); }},
      {"the keys' cell", [](const GameSession& s) { return s.TakesInput(kOpenCell); }},
  };
  const Snapshot start = Take();
  for (const Case& c : cases) {
    ASSERT_TRUE(session->Pause()) << c.what;
    EXPECT_FALSE(c.input(*session)) << c.what << ", paused";
    EXPECT_TRUE(Take() == start) << c.what << ": a refused input changes nothing";
    EXPECT_TRUE(session->Paused()) << c.what;
    ASSERT_TRUE(session->Resume()) << c.what;
    EXPECT_TRUE(c.input(*session)) << c.what << ", resumed";
    SetUp();  // the same position for the next input
  }
}

// Only a pause stops the clock; it goes on from where it stood.
TEST_F(GamePauseTest, TheClockStandsWhilePausedAndGoesOnAfter) {
  session->AdvanceClock(2);
  EXPECT_FLOAT_EQ(session->Puzzle().board.elapsedSeconds, 12);
  ASSERT_TRUE(session->Pause());
  EXPECT_TRUE(session->Pause()) << "pausing again keeps the pause";
  for (int frame = 0; frame < 100; ++frame) session->AdvanceClock(0.25f);
  EXPECT_FLOAT_EQ(session->Puzzle().board.elapsedSeconds, 12);
  EXPECT_TRUE(session->Resume());
  EXPECT_FALSE(session->Resume()) << "nothing to resume";
  session->AdvanceClock(1.5f);
  EXPECT_FLOAT_EQ(session->Puzzle().board.elapsedSeconds, 13.5f);
}

// A finished game has no clock to stop; an entry made before the pause still commits, and
// the one that finishes the game ends the pause.
TEST_F(GamePauseTest, ASolvedBoardIsNeverPaused) {
  ASSERT_TRUE(session->ChooseDigit(kOpenCell, GridDigit(kOpenCell)));
  ASSERT_TRUE(session->ChooseDigit(kSecondOpen, GridDigit(kSecondOpen)));
  ASSERT_TRUE(session->Pause());
  CommitAll();
  ASSERT_TRUE(session->Puzzle().board.solved);
  EXPECT_FALSE(session->Paused()) << "the commit that solved the board";
  ASSERT_TRUE(session->LastFinishedGame());
  EXPECT_FALSE(session->Pause());
  EXPECT_FALSE(session->Paused());
}

// No file keeps a pause: the autosave and a saved puzzle hold the same bytes paused or
// not, and every new or loaded game starts unpaused.
TEST_F(GamePauseTest, ANewOrLoadedGameEndsThePauseAndNoFileKeepsIt) {
  ASSERT_TRUE(session->SavePuzzle(scratch.File("unpaused.qrx").c_str()));
  ASSERT_TRUE(session->Pause());
  ASSERT_TRUE(session->SavePuzzle(scratch.File("paused.qrx").c_str()));
  EXPECT_EQ(ReadBytes(scratch.File("paused.qrx")), ReadBytes(scratch.File("unpaused.qrx")));
  session->WriteAutosave();
  const PuzzleBoard board = session->Puzzle().board;
  struct Case {
    const char* what;
    std::function<void(GameSession&)> start;
  } cases[] = {
      {"a new puzzle",
       [](GameSession& s) {
         RandomSource random;
         random.Seed(5);
         s.NewPuzzle(random);
       }},
      {"a loaded puzzle", [&](GameSession& s) { ASSERT_TRUE(s.LoadPuzzle(scratch.File("paused.qrx").c_str())); }},
      {"the autosave", [](GameSession& s) { ASSERT_TRUE(s.LoadAutosave()); }},
      {"a board played", [&](GameSession& s) { s.PlayBoard(board); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(session->Pause()) << c.what;
    c.start(*session);
    EXPECT_FALSE(session->Paused()) << c.what;
  }
}

}  // namespace
