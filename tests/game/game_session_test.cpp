// The game's operations on a session of its own, without GL: what each changes in the
// board and the waiting entries, what it answers for the scene, and which files it writes.
#include "game/game_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "engine/symmetry_orbits.h"
#include "io/addition_options.h"
#include "io/history_file.h"
#include "io/puzzle_file.h"
#include "io/save_note.h"
#include "scratch_directory.h"
#include "session_setup.h"

namespace {

// A complete valid grid.
int GridDigit(int cell) {
  const int row = cell / 9, col = cell % 9;
  return (row * 3 + row / 3 + col) % 9 + 1;
}

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { session = std::make_unique<GameSession>((scratch.path() + "/").c_str()); }
  // The known puzzle: the complete grid with `emptyCells` empty; every other cell a given.
  void SetPuzzle(const std::vector<int>& emptyCells) {
    EditBoard(*session, [&](PuzzleBoard& board) {
      for (int cell = 0; cell < 81; ++cell) {
        board.solution[cell] = board.cellDigits[cell] = GridDigit(cell);
        board.givenFlags[cell] = 1;
      }
      for (int cell : emptyCells) board.cellDigits[cell] = board.givenFlags[cell] = 0;
      board.solved = 0;
    });
    session->Recount();
  }
  const PuzzleBoard& Board() const { return session->Puzzle().board; }
  std::string Marks(int cell) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
      if (Board().pencilMarks[cell * 9 + d - 1]) s += char('0' + d);
    return s;
  }
  void ClearWaitingDigits() {
    for (int cell = 0; cell < 81; ++cell) session->SetUpWaitingDigit(cell, kNoWaitingDigit);
  }
  bool NothingWaits() const {
    return std::all_of(std::begin(session->PendingDigits()), std::end(session->PendingDigits()),
                       [](int32_t d) { return d == -1; });
  }
  // Commits every cell that waits, as the frames after an entry do.
  void CommitAll() {
    for (int cell = 0; cell < 81; ++cell)
      if (session->AwaitsCommit(cell)) session->CommitCell(cell);
  }
  std::vector<int> Spinning(const bool spins[81]) {
    std::vector<int> cells;
    for (int cell = 0; cell < 81; ++cell)
      if (spins[cell]) cells.push_back(cell);
    return cells;
  }
  std::vector<uint8_t> Encoded() {
    uint8_t bytes[kPuzzleFileSize];
    EncodePuzzleFile(Board(), bytes);
    return std::vector<uint8_t>(bytes, bytes + kPuzzleFileSize);
  }

  ScratchDirectory scratch;
  std::unique_ptr<GameSession> session;
};

TEST_F(GameSessionTest, StartsWithNothingWaitingAndItsFilesBesideAPortableProgram) {
  EXPECT_TRUE(NothingWaits());
  EXPECT_EQ(session->Puzzle().solver.solutionCount, 2);
  EXPECT_EQ(std::string(session->PlayerFolders().autosave), scratch.path() + "/");
  EXPECT_EQ(std::string(session->PlayerFolders().settings), scratch.path() + "/");
  EXPECT_FALSE(session->LoadAutosave());
  EXPECT_TRUE(scratch.Entries().empty()) << "starting writes nothing";
}

TEST_F(GameSessionTest, ADigitChosenWaitsForItsCellAndClearsItsMarks) {
  struct Case {
    int cell, digit;
    bool taken;
  } cases[] = {
      {40, 7, true}, {0, 1, true}, {80, 9, true},
      {-1, 5, false}, {81, 5, false}, {40, 0, false}, {40, 10, false},
  };
  for (const Case& c : cases) {
    SetPuzzle({0, 40, 80});
    EditBoard(*session, [](PuzzleBoard& b) { std::fill(std::begin(b.pencilMarks), std::end(b.pencilMarks), 1); });
    ClearWaitingDigits();
    EXPECT_EQ(session->ChooseDigit(c.cell, c.digit), c.taken) << c.cell << " " << c.digit;
    for (int cell = 0; cell < 81; ++cell) {
      const bool chosen = c.taken && cell == c.cell;
      EXPECT_EQ(session->PendingDigits()[cell], chosen ? c.digit : -1) << c.cell << " " << c.digit << " at " << cell;
      EXPECT_EQ(Marks(cell), chosen ? "" : "123456789") << c.cell << " " << c.digit << " at " << cell;
    }
    EXPECT_EQ(Board().cellDigits[40], 0) << "nothing is in the board before the commit";
  }
}

TEST_F(GameSessionTest, ARightPressMovesAShownDigitIntoTheMarks) {
  SetPuzzle({41, 42});
  EditBoard(*session, [&](PuzzleBoard& b) {
    b.cellDigits[41] = 7;
    b.pencilMarks[41 * 9 + 1] = 1;  // a 2 pencilled before
    b.pencilMarks[42 * 9 + 3] = 1;
  });
  struct Case {
    int cell;
    bool spins;
    int pending;
    const char* marks;
  } cases[] = {
      {41, true, 0, "27"},   // shows 7: pencilled in, the cell waits to be emptied
      {42, false, -1, "4"},  // empty: nothing moves
      {-1, false, -1, ""},
      {81, false, -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(session->MoveShownDigitToMarks(c.cell), c.spins) << c.cell;
    if (c.cell < 0 || c.cell > 80) continue;
    EXPECT_EQ(session->PendingDigits()[c.cell], c.pending) << c.cell;
    EXPECT_EQ(Marks(c.cell), c.marks) << c.cell;
  }
  EXPECT_EQ(Board().cellDigits[41], 7) << "the commit empties it";
}

TEST_F(GameSessionTest, AMarkToggledTurnsOverAndWaitsForNothing) {
  SetPuzzle({3});
  struct Step {
    int cell, digit;
    const char* marks;
  } steps[] = {{3, 2, "2"}, {3, 4, "24"}, {3, 2, "4"}, {3, 0, "4"}, {3, 10, "4"}, {-1, 2, "4"}, {81, 2, "4"}};
  for (const Step& s : steps) {
    session->ToggleMark(s.cell, s.digit);
    EXPECT_EQ(Marks(3), s.marks) << s.cell << " " << s.digit;
  }
  EXPECT_TRUE(NothingWaits());
  EXPECT_FALSE(session->CommitsUnsaved());
}

TEST_F(GameSessionTest, ACommitPutsTheDigitInRecountsAndTestsForASolvedBoard) {
  struct Case {
    const char* what;
    std::vector<int> empty;
    int cell, digit;
    bool custom;
    bool solved;
    int solutionCount;
  } cases[] = {
      {"the last digit, right", {20}, 20, GridDigit(20), false, true, 1},
      {"one of two", {20, 60}, 20, GridDigit(20), false, false, 1},
      {"the last digit, wrong", {20}, 20, GridDigit(20) % 9 + 1, false, false, 0},
      {"emptying a cell", {}, 33, 0, false, false, 1},
      {"a custom puzzle's valid board", {20}, 20, GridDigit(20), true, true, 1},
  };
  for (const Case& c : cases) {
    SetPuzzle(c.empty);
    // A custom puzzle is a board without givens, whatever type the settings choose for the
    // next puzzle; its stored solution is not the player's puzzle.
    if (c.custom) {
      EditBoard(*session, [](PuzzleBoard& b) {
        std::fill(std::begin(b.givenFlags), std::end(b.givenFlags), 0);
        std::fill(std::begin(b.solution), std::end(b.solution), 0);
      });
    }
    session->ChoosePuzzleType(c.custom ? 0 : kSymmetryCustom);
    EditBoard(*session, [&](PuzzleBoard& b) { b.solved = 0; });
    session->SetUpWaitingDigit(c.cell, c.digit);
    ASSERT_TRUE(session->AwaitsCommit(c.cell)) << c.what;
    EXPECT_EQ(session->CommitCell(c.cell), c.solved) << c.what;
    EXPECT_EQ(Board().cellDigits[c.cell], c.digit) << c.what;
    EXPECT_EQ(session->PendingDigits()[c.cell], -1) << c.what;
    EXPECT_EQ(session->Puzzle().engineGrid[c.cell], c.digit) << c.what;
    EXPECT_EQ(session->Puzzle().solver.solutionCount, c.solutionCount) << c.what;
    EXPECT_EQ(Board().solved != 0, c.solved) << c.what;
    EXPECT_TRUE(session->CommitsUnsaved()) << c.what;
  }
}

TEST_F(GameSessionTest, ASolvedBoardStopsTheClockAndTakesNoMoreCommits) {
  SetPuzzle({20});
  EditBoard(*session, [&](PuzzleBoard& b) { b.elapsedSeconds = 125.5f; });
  session->AdvanceClock(0.1f);
  EXPECT_FLOAT_EQ(Board().elapsedSeconds, 125.6f);
  EXPECT_FALSE(session->AwaitsCommit(20));
  session->SetUpWaitingDigit(20, GridDigit(20));
  ASSERT_TRUE(session->CommitCell(20));
  session->AdvanceClock(0.1f);
  EXPECT_FLOAT_EQ(Board().elapsedSeconds, 125.6f);
  session->SetUpWaitingDigit(0, 0);
  EXPECT_FALSE(session->AwaitsCommit(0)) << "a digit still waiting stays waiting";
}

// (The board stays unsolved: the commit that finishes a game records it in the history.)
TEST_F(GameSessionTest, TheFilesOfAFramesCommitsAreWrittenOnceAfterThem) {
  SetPuzzle({1, 2, 3, 4});
  session->WriteFilesDue(0);
  EXPECT_TRUE(scratch.Entries().empty()) << "no commit, no files";
  SetUpSetting(*session, &SettingsRecord::showHints, 1);
  for (int cell : {1, 2, 3}) {
    session->SetUpWaitingDigit(cell, GridDigit(cell));
    session->CommitCell(cell);
  }
  EXPECT_TRUE(scratch.Entries().empty()) << "the commits themselves write nothing";
  session->WriteFilesDue(0);
  EXPECT_EQ(scratch.Entries(), (std::vector<std::string>{kAutosaveFileName, kSettingsFileName}));
  EXPECT_EQ(ReadBytes(scratch.File(kAutosaveFileName)), Encoded()) << "the board after the last commit";
  SettingsRecord written;
  ASSERT_TRUE(written.LoadSettings(scratch.File(kSettingsFileName).c_str()));
  EXPECT_EQ(written.showHints, 1);
  // Written once: the next frame without a commit writes nothing.
  std::remove(scratch.File(kAutosaveFileName).c_str());
  session->WriteFilesDue(0);
  EXPECT_EQ(scratch.Entries(), std::vector<std::string>{kSettingsFileName});
}

// An option changed is in the settings file at once, entries waiting or not; the "New
// Puzzle" page's choices wait for the next write, which a commit brings.
TEST_F(GameSessionTest, AChangedOptionIsWrittenAtOnceAndAPuzzleChoiceWithTheNextCommit) {
  SetPuzzle({1, 2});
  ASSERT_TRUE(session->ChooseDigit(1, GridDigit(1)));
  auto written = [this] {
    SettingsRecord record;
    record.SetDefaults("");
    record.LoadSettings(scratch.File(kSettingsFileName).c_str());
    return record;
  };
  SettingsRecord options = session->Settings();
  options.showHints = 1;
  options.numberSet = 1;
  session->ChangeSettings(options);
  EXPECT_EQ(std::memcmp(&session->Settings(), &options, sizeof options), 0);
  const SettingsRecord stored = written();
  EXPECT_EQ(std::memcmp(&stored, &options, sizeof options), 0) << "written while an entry waits";
  EXPECT_EQ(scratch.Entries(), std::vector<std::string>{kSettingsFileName}) << "the settings alone";

  session->ChooseDifficulty(2);
  session->ChoosePuzzleType(3);
  EXPECT_EQ(session->Settings().difficulty, 2);
  EXPECT_EQ(session->Settings().symmetryType, 3);
  EXPECT_EQ(written().difficulty, options.difficulty) << "not written yet";
  session->CommitCell(1);
  session->WriteFilesDue(0);
  EXPECT_EQ(written().difficulty, 2);
  EXPECT_EQ(written().symmetryType, 3);
}

TEST_F(GameSessionTest, AutoFillAndSolvePlanWorkOnTheShownBoard) {
  SetPuzzle({3, 40});
  // Wrong: the board has no solution.
  EditBoard(*session, [](PuzzleBoard& b) { b.cellDigits[40] = GridDigit(40) % 9 + 1; });
  session->Recount();
  session->ChooseDigit(3, GridDigit(3));  // waiting, not shown
  session->AutoFill();
  EXPECT_EQ(Marks(3), std::string(1, char('0' + GridDigit(3))));
  EXPECT_EQ(Marks(40), "") << "a cell showing a digit loses its marks";
  EXPECT_EQ(session->PendingDigits()[3], GridDigit(3)) << "Auto fill leaves the entries";

  // The board's own solution, or with a wrong entry that of its givens: the same grid.
  bool spins[81];
  for (bool wrongEntry : {false, true}) {
    SetPuzzle({3, 40});
    if (wrongEntry) EditBoard(*session, [&](PuzzleBoard& b) { b.cellDigits[40] = GridDigit(40) % 9 + 1; });
    session->Recount();
    ASSERT_TRUE(session->PlanSolve(spins)) << wrongEntry;
    for (int cell = 0; cell < 81; ++cell) {
      EXPECT_EQ(session->PendingDigits()[cell], GridDigit(cell)) << wrongEntry << " " << cell;
      EXPECT_EQ(spins[cell], cell == 3 || cell == 40) << wrongEntry << " " << cell;
    }
  }
  EditBoard(*session, [&](PuzzleBoard& b) { b.solved = 1; });
  ClearWaitingDigits();
  EXPECT_FALSE(session->PlanSolve(spins));
  EXPECT_TRUE(NothingWaits());
}

TEST_F(GameSessionTest, TheKeysReachOnlyCellsThatTakeInput) {
  SetPuzzle({3, 40});
  struct Case {
    int cell;
    bool solved, takes;
  } cases[] = {{3, false, true}, {40, false, true}, {0, false, false}, {3, true, false}, {-1, false, false},
               {81, false, false}};
  for (const Case& c : cases) {
    EditBoard(*session, [&](PuzzleBoard& b) { b.solved = c.solved; });
    EXPECT_EQ(session->TakesInput(c.cell), c.takes) << c.cell << " " << c.solved;
  }
}

// The keys' empty: the digit goes with the commit, the marks stay; nothing for an empty
// cell or a given, and a digit still waiting is replaced.
TEST_F(GameSessionTest, AnEmptiedCellWaitsForItsCommitAndKeepsItsMarks) {
  struct Case {
    const char* what;
    int cell;
    int shown, waiting;
    bool taken;
  } cases[] = {
      {"a digit shown", 3, 7, -1, true}, {"a digit waiting", 3, 0, 7, true}, {"empty", 3, 0, -1, false},
      {"a given", 0, GridDigit(0), -1, false}, {"out of range", 81, 0, -1, false},
  };
  for (const Case& c : cases) {
    SetPuzzle({3});
    if (c.cell == 3) {
      EditBoard(*session, [&](PuzzleBoard& b) {
        b.cellDigits[3] = c.shown;
        b.pencilMarks[3 * 9 + 1] = 1;
      });
      session->SetUpWaitingDigit(3, c.waiting);
    }
    EXPECT_EQ(session->EmptyCell(c.cell), c.taken) << c.what;
    if (c.cell != 3) continue;
    EXPECT_EQ(session->PendingDigits()[3], c.taken ? 0 : c.waiting) << c.what;
    EXPECT_EQ(Marks(3), "2") << c.what;
  }
}

// Every change is one step. Undo gives its cells their marks back at once and their digits
// through waiting digits, with a spin where the digit differs; once those are committed the
// board is as it was, byte for byte, and Redo makes the change again.
TEST_F(GameSessionTest, EachChangeIsOneStepThatUndoTakesBackAndRedoMakesAgain) {
  struct Case {
    const char* what;
    std::function<void(GameSession&)> change;
    std::vector<int> spinning;
  } cases[] = {
      {"a digit chosen", [](GameSession& s) { s.ChooseDigit(3, GridDigit(3)); }, {3}},
      {"a digit chosen over one waiting", [](GameSession& s) { s.ChooseDigit(3, 1), s.ChooseDigit(3, 2); }, {3}},
      {"a digit emptied", [](GameSession& s) { s.EmptyCell(30); }, {30}},
      {"a digit moved into the marks", [](GameSession& s) { s.MoveShownDigitToMarks(30); }, {30}},
      {"a mark toggled", [](GameSession& s) { s.ToggleMark(4, 5); }, {}},
      {"Auto fill", [](GameSession& s) { s.AutoFill(); }, {}},
  };
  for (const Case& c : cases) {
    SetPuzzle({3, 4, 30, 40});
    EditBoard(*session, [&](PuzzleBoard& b) {
      b.cellDigits[30] = GridDigit(30);  // an entry, committed
      b.pencilMarks[3 * 9 + 1] = b.pencilMarks[3 * 9 + 4] = 1;
    });
    session->Recount();
    session->ForgetHistory();
    const std::vector<uint8_t> before = Encoded();

    c.change(*session);
    CommitAll();
    const std::vector<uint8_t> after = Encoded();
    ASSERT_NE(after, before) << c.what;
    EXPECT_EQ(session->History().StepCount(), 1) << c.what;

    bool spins[81];
    ASSERT_TRUE(session->Undo(spins)) << c.what;
    EXPECT_EQ(Spinning(spins), c.spinning) << c.what;
    CommitAll();
    EXPECT_EQ(Encoded(), before) << c.what;
    ASSERT_TRUE(session->Redo(spins)) << c.what;
    EXPECT_EQ(Spinning(spins), c.spinning) << c.what;
    CommitAll();
    EXPECT_EQ(Encoded(), after) << c.what;
    EXPECT_FALSE(session->Redo(spins)) << c.what;
  }
}

// Undo walks back through the steps, newest first; a change after an undo drops what was
// undone.
TEST_F(GameSessionTest, UndoGoesBackStepByStepAndANewChangeDropsTheRedo) {
  SetPuzzle({3, 4, 5, 6});  // 6 stays empty: a complete board would be solved
  session->ForgetHistory();
  std::vector<std::vector<uint8_t>> boards = {Encoded()};
  for (int cell : {3, 4, 5}) {
    session->ChooseDigit(cell, GridDigit(cell));
    CommitAll();
    boards.push_back(Encoded());
  }
  bool spins[81];
  for (int step = 2; step >= 0; --step) {
    ASSERT_TRUE(session->Undo(spins)) << step;
    CommitAll();
    EXPECT_EQ(Encoded(), boards[size_t(step)]) << step;
  }
  EXPECT_FALSE(session->Undo(spins));
  ASSERT_TRUE(session->Redo(spins));
  CommitAll();
  EXPECT_EQ(Encoded(), boards[1]);
  session->ToggleMark(4, 1);
  EXPECT_FALSE(session->Redo(spins)) << "the toggle dropped the undone entries";
  EXPECT_EQ(session->History().StepCount(), 2);
}

// "Solve" is one step of the cells it changes, and the one step that undo takes back from
// the board it solved: the board comes back byte for byte, no longer solved, and the clock
// goes on from where it stopped. Redo solves it again.
TEST_F(GameSessionTest, SolveIsOneStepThatUndoTakesBackFromTheSolvedBoard) {
  SetPuzzle({3, 40, 41});
  EditBoard(*session, [&](PuzzleBoard& b) {
    b.cellDigits[40] = GridDigit(40) % 9 + 1;  // wrong
    b.cellDigits[41] = GridDigit(41);
    b.pencilMarks[3 * 9 + 1] = 1;
    b.elapsedSeconds = 77;
  });
  session->Recount();
  session->ForgetHistory();
  const std::vector<uint8_t> before = Encoded();
  bool spins[81];
  ASSERT_TRUE(session->PlanSolve(spins));
  ASSERT_EQ(session->History().StepCount(), 1);
  std::vector<int> cells;
  for (const CellChange& change : session->History().Newest()->cells) cells.push_back(change.cell);
  EXPECT_EQ(cells, (std::vector<int>{3, 40}));
  CommitAll();
  ASSERT_TRUE(Board().solved);
  session->AdvanceClock(0.5f);
  const std::vector<uint8_t> solved = Encoded();

  ASSERT_TRUE(session->Undo(spins));
  EXPECT_FALSE(Board().solved) << "at once, so that the cells commit";
  EXPECT_EQ(Spinning(spins), (std::vector<int>{3, 40}));
  CommitAll();
  EXPECT_EQ(Encoded(), before);
  session->WriteFilesDue(0);
  EXPECT_EQ(ReadBytes(scratch.File(kAutosaveFileName)), before) << "solved 0 in the autosave";
  session->AdvanceClock(0.5f);
  EXPECT_FLOAT_EQ(Board().elapsedSeconds, 77.5f);

  EditBoard(*session, [&](PuzzleBoard& b) { b.elapsedSeconds = 77; });
  ASSERT_TRUE(session->Redo(spins));
  CommitAll();
  EXPECT_EQ(Encoded(), solved);
  EXPECT_TRUE(session->Undo(spins)) << "the redone Solve is undone again";
}

// A board the player's own entries solved stays final: no undo, no redo; a given takes no
// entry and no mark.
TEST_F(GameSessionTest, ABoardSolvedByThePlayersEntriesTakesNoUndo) {
  SetPuzzle({3, 4});
  bool spins[81];
  ASSERT_TRUE(session->PlanSolve(spins));
  CommitAll();
  ASSERT_TRUE(session->Undo(spins));
  CommitAll();
  ASSERT_FALSE(Board().solved);
  for (int cell : {3, 4}) {
    ASSERT_TRUE(session->ChooseDigit(cell, GridDigit(cell)));
    CommitAll();
  }
  ASSERT_TRUE(Board().solved);
  const std::vector<uint8_t> solved = Encoded();
  EXPECT_FALSE(session->Undo(spins));
  EXPECT_EQ(session->History().StepCount(), 2) << "the steps stay where they were";
  EXPECT_FALSE(session->Redo(spins));
  CommitAll();
  EXPECT_EQ(Encoded(), solved);

  SetPuzzle({3});
  ClearWaitingDigits();
  session->ForgetHistory();
  EXPECT_FALSE(session->ChooseDigit(0, 5));
  session->ToggleMark(0, 5);
  EXPECT_EQ(Marks(0), "");
  EXPECT_TRUE(NothingWaits());
  EXPECT_EQ(session->History().StepCount(), 0);
}

// The kind of the puzzle in play is its board's: a custom puzzle loaded after an
// asymmetric one was generated still ends when the player finishes it.
TEST_F(GameSessionTest, ACustomPuzzleLoadedAfterAnAsymmetricOneEndsWhenFinished) {
  SetPuzzle({20});
  EditBoard(*session, [](PuzzleBoard& b) {
    std::fill(std::begin(b.givenFlags), std::end(b.givenFlags), 0);
    for (int cell = 0; cell < 81; ++cell) b.solution[cell] = GridDigit(cell) % 9 + 1;  // another grid
  });
  ASSERT_TRUE(session->SavePuzzle(scratch.File("custom.qrx").c_str()));
  session->ChoosePuzzleType(0);
  RandomSource random;
  session->NewPuzzle(random);
  ASSERT_TRUE(session->LoadPuzzle(scratch.File("custom.qrx").c_str()));
  ASSERT_TRUE(session->ChooseDigit(20, GridDigit(20)));
  EXPECT_TRUE(session->CommitCell(20));
  session->WriteFilesDue(0);
  auto saved = std::make_unique<PuzzleBoard>();
  ASSERT_TRUE(LoadPuzzleFile(*saved, scratch.File(kAutosaveFileName).c_str()));
  EXPECT_EQ(saved->solved, 1);
}

// Each game starts with no history: a new puzzle and a load forget it, a failed load
// leaves it.
TEST_F(GameSessionTest, NewAndLoadedPuzzlesStartWithNoHistory) {
  SetPuzzle({3, 4});
  ASSERT_TRUE(session->SavePuzzle(scratch.File("game.qrx").c_str()));
  auto play = [&] {
    session->ChooseDigit(3, GridDigit(3));
    CommitAll();
    session->ChooseDigit(4, GridDigit(4));
    bool spins[81];
    session->Undo(spins);
  };
  play();
  EXPECT_FALSE(session->LoadPuzzle(scratch.File("missing.qrx").c_str()));
  EXPECT_EQ(session->History().StepCount(), 1);
  EXPECT_EQ(session->History().UndoneCount(), 1);
  ASSERT_TRUE(session->LoadPuzzle(scratch.File("game.qrx").c_str()));
  EXPECT_EQ(session->History().StepCount() + session->History().UndoneCount(), 0);
  play();
  RandomSource random;
  session->NewPuzzle(random);
  EXPECT_EQ(session->History().StepCount() + session->History().UndoneCount(), 0);
}

TEST_F(GameSessionTest, ANewPuzzleFollowsTheSettingsAndTheSeed) {
  struct Case {
    int type, difficulty;
    int solutionCount;
  } cases[] = {{0, 1, 1}, {2, 0, 1}, {kSymmetryCustom, 2, 2}};
  for (const Case& c : cases) {
    session->ChoosePuzzleType(uint8_t(c.type));
    session->ChooseDifficulty(uint8_t(c.difficulty));
    session->SetUpWaitingDigit(7, 3);
    RandomSource random;
    random.Seed(77);
    session->NewPuzzle(random);
    EXPECT_TRUE(NothingWaits()) << c.type;
    EXPECT_EQ(session->Puzzle().solver.solutionCount, c.solutionCount) << c.type;
    const int givens = int(std::count_if(std::begin(Board().cellDigits), std::end(Board().cellDigits),
                                         [](int32_t d) { return d > 0; }));
    EXPECT_GT(givens, TargetGivens(c.type, c.difficulty) - 4) << c.type;
    EXPECT_LT(givens, TargetGivens(c.type, c.difficulty) + 4) << c.type;

    // The same seed gives the same puzzle, whatever the board was.
    auto other = std::make_unique<PuzzleState>();
    RandomSource again;
    again.Seed(77);
    other->GeneratePuzzle(c.type, c.difficulty, again);
    EXPECT_EQ(std::memcmp(other->board.cellDigits, Board().cellDigits, sizeof Board().cellDigits), 0) << c.type;
    EXPECT_EQ(again.Next(), random.Next()) << c.type;
  }
  EXPECT_TRUE(scratch.Entries().empty()) << "a new puzzle writes nothing";
}

TEST_F(GameSessionTest, ASavedPuzzleLoadsBackAndABadFileChangesNothing) {
  SetPuzzle({3, 30});
  EditBoard(*session, [&](PuzzleBoard& b) {
    b.pencilMarks[30 * 9 + 4] = 1;
    b.elapsedSeconds = 42.25f;
  });
  ASSERT_TRUE(session->SavePuzzle(scratch.File("game.qrx").c_str()));
  const std::vector<uint8_t> saved = Encoded();

  SetPuzzle({});
  session->SetUpWaitingDigit(5, 2);
  WriteBytes(scratch.File("short.qrx"), std::vector<uint8_t>(kPuzzleFileSize - 1));
  for (const char* bad : {"short.qrx", "missing.qrx"}) {
    EXPECT_FALSE(session->LoadPuzzle(scratch.File(bad).c_str())) << bad;
    EXPECT_EQ(Board().cellDigits[3], GridDigit(3)) << bad;
    EXPECT_EQ(session->PendingDigits()[5], 2) << bad;
  }
  ASSERT_TRUE(session->LoadPuzzle(scratch.File("game.qrx").c_str()));
  EXPECT_EQ(Encoded(), saved);
  EXPECT_TRUE(NothingWaits());
  EXPECT_EQ(session->Puzzle().engineGrid[3], 0);
  EXPECT_EQ(session->Puzzle().solver.solutionCount, 1);

  // The autosave is the same kind of file, in its own folder.
  ASSERT_TRUE(session->SavePuzzle(scratch.File(kAutosaveFileName).c_str()));
  SetPuzzle({});
  ASSERT_TRUE(session->LoadAutosave());
  EXPECT_EQ(Encoded(), saved);

  // One session through every load, as in the game: each load recounts from scratch.
  struct Case {
    const char* what;
    std::function<void(PuzzleBoard&)> change;
    int filled, count;
  } cases[] = {
      {"diagonal missing", [](PuzzleBoard& b) { for (int i = 0; i < 81; i += 10) b.cellDigits[i] = 0; }, 72, 1},
      {"two 5s in a row", [](PuzzleBoard& b) { b.cellDigits[0] = 5; }, 81, 0},  // its 5 is in column 4
      {"empty board", [](PuzzleBoard& b) { std::memset(b.cellDigits, 0, sizeof b.cellDigits); }, 0, 2},
  };
  for (const Case& c : cases) {
    SetPuzzle({});
    EditBoard(*session, c.change);
    ASSERT_TRUE(session->SavePuzzle(scratch.File("game.qrx").c_str()));
    const PuzzleBoard written = Board();
    SetPuzzle({});
    ASSERT_TRUE(session->LoadPuzzle(scratch.File("game.qrx").c_str())) << c.what;
    EXPECT_EQ(std::memcmp(session->Puzzle().engineGrid, written.cellDigits, sizeof written.cellDigits), 0) << c.what;
    EXPECT_EQ(session->Puzzle().engineFilled, c.filled) << c.what;
    EXPECT_EQ(session->Puzzle().solver.solutionCount, c.count) << c.what;
  }
}


// What the autosave file holds, read back as the next start reads it.
class AutosaveTest : public GameSessionTest {
 protected:
  std::vector<uint8_t> Autosave() const { return ReadBytes(scratch.File(kAutosaveFileName)); }
  // The known puzzle with the cells 3, 4 and 30 empty, in the autosave as the game resumed it.
  void Resume() {
    SetPuzzle({3, 4, 30});
    EditBoard(*session, [](PuzzleBoard& b) {
      std::fill(std::begin(b.pencilMarks), std::end(b.pencilMarks), 0);
      b.elapsedSeconds = 60;
    });
    session->WriteAutosave();
    ASSERT_TRUE(session->LoadAutosave());
    session->ForgetHistory();
  }
};

// Every change, whether a commit follows it or not, is in the autosave once the game
// quits; entries still spinning go in with it.
TEST_F(AutosaveTest, QuittingKeepsEveryChangeOfTheBoard) {
  struct Case {
    const char* what;
    std::function<void(GameSession&)> change;
  } cases[] = {
      {"a pencil mark", [](GameSession& s) { s.ToggleMark(4, 5); }},
      {"Auto fill", [](GameSession& s) { s.AutoFill(); }},
      {"the undo of Auto fill",
       [](GameSession& s) {
         s.AutoFill();
         s.WriteAutosave();
         bool spins[81];
         s.Undo(spins);
       }},
      {"a new puzzle",
       [](GameSession& s) {
         RandomSource random;
         random.Seed(5);
         s.NewPuzzle(random);
       }},
      {"a loaded puzzle", [this](GameSession& s) { s.LoadPuzzle(scratch.File("other.qrx").c_str()); }},
      {"an entry still spinning", [](GameSession& s) { s.ChooseDigit(3, GridDigit(3)); }},
  };
  SetPuzzle({10, 11});
  EditBoard(*session, [&](PuzzleBoard& b) { b.pencilMarks[10 * 9] = 1; });
  ASSERT_TRUE(session->SavePuzzle(scratch.File("other.qrx").c_str()));
  for (const Case& c : cases) {
    Resume();
    const std::vector<uint8_t> resumed = Autosave();
    c.change(*session);
    session->AdvanceClock(1.5f);
    session->KeepGameAtQuit();
    EXPECT_TRUE(NothingWaits()) << c.what;
    EXPECT_EQ(Autosave(), Encoded()) << c.what;
    EXPECT_NE(Autosave(), resumed) << c.what;
  }
}

// A game with no change since the autosave leaves it alone at a quit: only the clock ran,
// or a change was taken back.
TEST_F(AutosaveTest, QuittingAnUnchangedGameWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(GameSession&)> change;
  } cases[] = {
      {"nothing", [](GameSession&) {}},
      {"a mark toggled twice", [](GameSession& s) { s.ToggleMark(4, 5), s.ToggleMark(4, 5); }},
      {"a mark undone",
       [](GameSession& s) {
         bool spins[81];
         s.ToggleMark(4, 5), s.Undo(spins);
       }},
  };
  for (const Case& c : cases) {
    Resume();
    const std::vector<uint8_t> resumed = Autosave();
    c.change(*session);
    session->AdvanceClock(30);
    session->WriteFilesDue(30);
    session->KeepGameAtQuit();
    EXPECT_EQ(Autosave(), resumed) << c.what;
    EXPECT_EQ(scratch.Entries(), (std::vector<std::string>{kAutosaveFileName})) << c.what;
  }
}

// A change that waits for no commit reaches the autosave after kAutosaveDelaySeconds of
// frames from the first change the file lacks, however many follow.
TEST_F(AutosaveTest, AChangeWithoutACommitIsWrittenAfterTheDelay) {
  constexpr float kFrame = 0.1f;
  Resume();
  const std::vector<uint8_t> resumed = Autosave();
  session->ToggleMark(4, 5);
  float waited = 0;
  for (; waited + kFrame < kAutosaveDelaySeconds - 0.01f; waited += kFrame) {
    session->WriteFilesDue(kFrame);
    session->ToggleMark(3, 1 + int(waited * 10) % 9);  // pencilling goes on
  }
  EXPECT_EQ(Autosave(), resumed) << "written before the delay";
  session->WriteFilesDue(kFrame);
  EXPECT_EQ(Autosave(), Encoded()) << "not written after the delay";
  EXPECT_EQ(scratch.Entries(), (std::vector<std::string>{kAutosaveFileName})) << "the settings wait for a commit";
  // Written once: the frames after it find the file up to date.
  std::remove(scratch.File(kAutosaveFileName).c_str());
  for (int frame = 0; frame < 50; ++frame) session->WriteFilesDue(kFrame);
  EXPECT_TRUE(scratch.Entries().empty());
}

// The cells of one step reach the autosave in one write: none while another still waits.
TEST_F(AutosaveTest, AStepOfManyCellsIsWrittenOnlyOnceAllAreCommitted) {
  SetPuzzle({3, 4, 5, 6, 30, 40});
  session->WriteAutosave();
  const std::vector<uint8_t> before = Autosave();
  bool spins[81];
  ASSERT_TRUE(session->PlanSolve(spins));
  for (int cell : {3, 4, 5}) {
    session->CommitCell(cell);
    session->WriteFilesDue(kAutosaveDelaySeconds);
    EXPECT_EQ(Autosave(), before) << "written with cell " << cell << " of six committed";
  }
  CommitAll();
  session->WriteFilesDue(0);
  EXPECT_TRUE(Board().solved);
  EXPECT_EQ(Autosave(), Encoded());
}

// A save of the player's file is noted beside the autosave while it runs; the note a
// crash left is read, and removed, at the next start (its clean-up is the io tests').
TEST_F(GameSessionTest, ASaveLeavesNoNoteAndTheNoteOfACrashGoesAtTheNextStart) {
  ScratchDirectory chosen;
  SetPuzzle({3});
  ASSERT_TRUE(session->SavePuzzle(chosen.File("my game.qrx").c_str()));
  EXPECT_EQ(chosen.Entries(), std::vector<std::string>{"my game.qrx"});
  EXPECT_TRUE(scratch.Entries().empty());
  const std::string noted = chosen.File("my game.qrx");
  WriteBytes(scratch.File(kSaveNoteFileName), std::vector<uint8_t>(noted.begin(), noted.end()));
  session = std::make_unique<GameSession>((scratch.path() + "/").c_str());
  EXPECT_TRUE(scratch.Entries().empty());
  EXPECT_EQ(chosen.Entries(), std::vector<std::string>{"my game.qrx"});
}

// The history file's lines after its header, each cut before its givens, or what the
// reader found wrong with it.
std::vector<std::string> HistoryLines(const std::string& folder) {
  const HistoryReading reading = ReadHistoryFile(folder.c_str());
  if (reading.problem != HistoryProblem::kNone) return {HistoryProblemText(reading.problem)};
  std::vector<std::string> lines;
  for (const HistoryRecord& record : reading.records) {
    const std::string line = FormatHistoryLine(record);
    lines.push_back(line.substr(line.find(','), line.size() - 82 - line.find(',')));  // without time and givens
  }
  return lines;
}

// Every commit that solves the board appends one record: the type the game shows, the
// settings' difficulty, the rating of the givens, the clock, who finished it and the undos.
TEST_F(GameSessionTest, EachFinishAppendsOneRecordAndANewPuzzleCountsAfresh) {
  SetPuzzle({20, 60});
  session->ChooseDifficulty(2);
  session->ChoosePuzzleType(3);
  EditBoard(*session, [&](PuzzleBoard& b) { b.elapsedSeconds = 125.9f; });
  bool spins[81];
  ASSERT_TRUE(session->ChooseDigit(20, GridDigit(21)));  // wrong, taken back
  CommitAll();
  ASSERT_TRUE(session->Undo(spins));
  CommitAll();
  ASSERT_TRUE(session->ChooseDigit(20, GridDigit(20)));
  ASSERT_TRUE(session->ChooseDigit(60, GridDigit(60)));
  EXPECT_FALSE(session->LastFinishedGame());
  EXPECT_EQ(HistoryLines(scratch.path() + "/"), std::vector<std::string>{}) << "no record before the end";
  CommitAll();
  ASSERT_TRUE(Board().solved);
  EXPECT_EQ(HistoryLines(scratch.path() + "/"), (std::vector<std::string>{",vertical,hard,easy,125,player,0,1"}));
  ASSERT_TRUE(session->LastFinishedGame());
  EXPECT_EQ(session->LastFinishedGame()->append, HistoryAppend::kRecorded);
  EXPECT_TRUE(session->LastFinishedGame()->newBestTime);
  std::string givens(session->LastFinishedGame()->record.givens);
  EXPECT_EQ(givens[20], '.');
  EXPECT_EQ(givens[0], char('0' + GridDigit(0)));

  // A loaded puzzle starts with no undos and no finish of its own.
  SetPuzzle({20});
  EditBoard(*session, [&](PuzzleBoard& b) { b.elapsedSeconds = 0; });
  ASSERT_TRUE(session->SavePuzzle(scratch.File("game.qrx").c_str()));
  ASSERT_TRUE(session->LoadPuzzle(scratch.File("game.qrx").c_str()));
  EXPECT_FALSE(session->LastFinishedGame());
  EXPECT_EQ(session->Counts().undosUsed, 0u);
  for (int hint = 0; hint < 2; ++hint) session->CountHint();  // as the hints feature counts them
  ASSERT_TRUE(session->ChooseDigit(20, GridDigit(20)));
  CommitAll();
  EXPECT_EQ(HistoryLines(scratch.path() + "/"),
            (std::vector<std::string>{",vertical,hard,easy,125,player,0,1", ",vertical,hard,easy,0,player,2,0"}));
  EXPECT_TRUE(session->LastFinishedGame()->newBestTime);
}

// A "Solve" taken back stays in the history: the page said it was recorded. The finish
// that follows is a game of its own, by the player once the Solve is undone, by "Solve"
// while it stands among the steps.
TEST_F(GameSessionTest, ASolveTakenBackStaysRecordedAndTheNextFinishIsARecordOfItsOwn) {
  SetPuzzle({3, 4});
  session->ChoosePuzzleType(0);
  session->ChooseDifficulty(0);
  EditBoard(*session, [&](PuzzleBoard& b) { b.elapsedSeconds = 30; });
  bool spins[81];
  ASSERT_TRUE(session->PlanSolve(spins));
  CommitAll();
  ASSERT_TRUE(Board().solved);
  EXPECT_FALSE(session->LastFinishedGame()->newBestTime) << "a Solve counts in no best time";
  ASSERT_TRUE(session->Undo(spins));
  CommitAll();
  ASSERT_TRUE(session->Redo(spins));
  CommitAll();
  ASSERT_TRUE(session->Undo(spins));
  CommitAll();
  for (int cell : {3, 4}) ASSERT_TRUE(session->ChooseDigit(cell, GridDigit(cell)));
  CommitAll();
  EXPECT_EQ(HistoryLines(scratch.path() + "/"),
            (std::vector<std::string>{",asymmetric,easy,easy,30,solve,0,0", ",asymmetric,easy,easy,30,solve,0,1",
                                      ",asymmetric,easy,easy,30,player,0,2"}));
  EXPECT_TRUE(session->LastFinishedGame()->newBestTime);
  EXPECT_EQ(session->LastFinishedGame()->statistics.gamesFinished, 3u);

  // An entry typed while the Solve's digits still wait leaves a game that "Solve" finished.
  SetPuzzle({3, 4});
  session->ForgetHistory();
  ASSERT_TRUE(session->PlanSolve(spins));
  ASSERT_TRUE(session->ChooseDigit(3, GridDigit(3)));
  CommitAll();
  ASSERT_TRUE(Board().solved);
  EXPECT_EQ(session->LastFinishedGame()->record.ending, GameEnding::kSolvedBySolve);
}

// "Solve" puts a digit to wait in every cell, also in those that show it already; one
// whose piece is still turning between its commit windows may still wait when the last
// changed cell finishes the game. Undo then takes the board back to before the Solve
// whatever the order of its commits: no second finish, no second record.
TEST_F(GameSessionTest, UndoingASolveWhileAnUnchangedCellStillWaitsFinishesNothing) {
  struct Case {
    const char* what;
    int heldCell;
  } cases[] = {
      {"an entry the player got right", 41},
      {"a given", 0},
  };
  for (const Case& c : cases) {
    ScratchDirectory own;
    session = std::make_unique<GameSession>((own.path() + "/").c_str());
    SetPuzzle({3, 40, 41});
    EditBoard(*session, [&](PuzzleBoard& b) {
      b.cellDigits[40] = GridDigit(40) % 9 + 1;  // wrong
      b.cellDigits[41] = GridDigit(41);
    });
    session->Recount();
    const std::vector<uint8_t> before = Encoded();
    bool spins[81];
    ASSERT_TRUE(session->PlanSolve(spins)) << c.what;
    ASSERT_FALSE(spins[c.heldCell]) << c.what;
    for (int cell = 0; cell < 81; ++cell)
      if (cell != c.heldCell && session->AwaitsCommit(cell)) session->CommitCell(cell);
    ASSERT_TRUE(Board().solved) << c.what;
    ASSERT_EQ(HistoryLines(own.path() + "/").size(), 1u) << c.what;

    ASSERT_TRUE(session->Undo(spins)) << c.what;
    // The held cell's piece reaches its commit window first.
    if (session->AwaitsCommit(c.heldCell)) session->CommitCell(c.heldCell);
    EXPECT_FALSE(Board().solved) << c.what;
    CommitAll();
    EXPECT_FALSE(Board().solved) << c.what;
    EXPECT_EQ(Encoded(), before) << c.what;
    EXPECT_EQ(HistoryLines(own.path() + "/").size(), 1u) << c.what << ": the Solve's record alone";
    session.reset();  // before its folder goes
  }
}

// A history the game cannot write to, or cannot read, loses nothing silently: the finish
// says so, the file stays as it was, and the game goes on.
TEST_F(GameSessionTest, AFinishThatCannotBeRecordedSaysSoAndKeepsTheFile) {
  const std::vector<uint8_t> foreign = {'d', 'a', 't', 'e', ';', 'm', 'o', 'v', 'e', 's', '\n', 0xff};
  WriteBytes(scratch.File(kHistoryFileName), foreign);
  struct Case {
    const char* what;
    std::string folder;
    HistoryAppend append;
  } cases[] = {
      {"a history not ours", scratch.path() + "/", HistoryAppend::kFileKept},
      {"a folder that cannot be made: a file in its way", scratch.File(kHistoryFileName) + "/", HistoryAppend::kWriteFailed},
      {"no folder known", "", HistoryAppend::kWriteFailed},
  };
  for (const Case& c : cases) {
    session->SetUpHistoryFolder(c.folder.c_str());
    SetPuzzle({20});
    ASSERT_TRUE(session->ChooseDigit(20, GridDigit(20))) << c.what;
    CommitAll();
    ASSERT_TRUE(Board().solved) << c.what;
    ASSERT_TRUE(session->LastFinishedGame()) << c.what;
    EXPECT_EQ(session->LastFinishedGame()->append, c.append) << c.what;
    EXPECT_EQ(session->LastFinishedGame()->statistics.gamesFinished, 1u) << c.what << ": this game alone";
    EXPECT_EQ(ReadBytes(scratch.File(kHistoryFileName)), foreign) << c.what;
    session->WriteFilesDue(0);
    EXPECT_FALSE(ReadBytes(scratch.File(kAutosaveFileName)).empty()) << c.what << ": the autosave still written";
  }
}

#ifndef _WIN32
// What writes of the player's files left when a crash cut them short goes at the next start:
// the temporary files of the settings, the options, the autosave and a first history,
// named after their writer's process, which runs no more.
TEST_F(GameSessionTest, AStartRemovesWhatWritesCutShortLeftOfEachPlayerFile) {
  const pid_t writer = fork();
  if (writer == 0) _exit(0);
  waitpid(writer, nullptr, 0);
  const char* const names[] = {kSettingsFileName, kAdditionOptionsFileName, kAutosaveFileName, kHistoryFileName};
  for (const char* name : names)
    WriteBytes(scratch.File((std::string(name) + ".tmp" + std::to_string(long(writer)) + "-1").c_str()), {1, 2});
  ASSERT_EQ(scratch.Entries().size(), std::size(names));
  session = std::make_unique<GameSession>((scratch.path() + "/").c_str());
  EXPECT_EQ(scratch.Entries(), std::vector<std::string>{});
}
#endif

}  // namespace
