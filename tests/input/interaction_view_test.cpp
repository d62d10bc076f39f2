// The mouse handlers and the commands of the main menu and the solver bar, driven as the
// window drives them: a mouse move picks, the buttons act on the last pick.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "board_in_play_fixture.h"
#include "scratch_directory.h"
#include "input/cell_input_rules.h"
#include "game/puzzle_command_rules.h"
#include "widgets/command_ids.h"

namespace {

using Sounds = std::vector<std::string>;
const std::string kHit = "sounds/hit.wav", kClose = "sounds/close.wav", kRoll = "sounds/roll.wav";

class InteractionTest : public BoardInPlayTest {
 protected:
  void HoverScene(float x, float y) {
    int px, py;
    Project(x, y, 0, &px, &py);
    view->OnMouseMove(px, py);
  }
  void HoverCell(int cell) {
    int px, py;
    ProjectCell(cell, &px, &py);
    view->OnMouseMove(px, py);
    ASSERT_EQ(view->scene.PointedId(), cell);
  }
  void HoverButton(const ScenePanel& panel, int id) {
    const PanelButton* b = panel.FindButton(id);
    ASSERT_NE(b, nullptr) << id;
    HoverScene(panel.OriginX() + b->x + b->width / 2, panel.OriginY() - b->y + b->height / 2);
    ASSERT_EQ(view->scene.PointedId(), id);
  }
  void HoverDigit(int digit) {
    ASSERT_TRUE(view->scene.PopupPanel());
    HoverButton(*view->scene.PopupPanel(), kCommandDigitBase + digit);
  }
  // The main menu's background between the logo and the buttons: nothing to pick.
  void HoverNothing() {
    HoverScene(view->scene.MainMenuPanel().OriginX() + 0.65f, view->scene.MainMenuPanel().OriginY() - 0.4f);
    ASSERT_EQ(view->scene.PointedId(), -1);
  }
  enum class Target { Quit, Solve, PageOk, PageTitle, Nothing };
  void Hover(Target target) {
    switch (target) {
      case Target::Quit: HoverButton(view->scene.MainMenuPanel(), kCommandQuit); break;
      case Target::Solve: HoverButton(view->scene.SolverBarPanel(), kCommandSolve); break;
      case Target::PageOk: HoverButton(*view->scene.PagePanel(), kCommandClosePage); break;
      case Target::PageTitle:
        HoverScene(view->scene.PagePanel()->OriginX() + 0.3f, view->scene.PagePanel()->OriginY() - 0.15f);
        break;
      case Target::Nothing: HoverNothing(); break;
    }
  }
  void LeftDown() { view->OnLeftButtonDown(0, 0); }
  void LeftUp() { view->OnLeftButtonUp(0, 0); }
  void RightDown() { view->OnRightButtonDown(0, 0); }
  void RightUp() { view->OnRightButtonUp(0, 0); }
  // A digit chosen from the number popup over `cell`.
  void EnterDigit(int cell, int digit) {
    HoverCell(cell);
    LeftDown();
    HoverDigit(digit);
    LeftUp();
  }
  void OpenSomePage() {
    ScenePanel* page = view->scene.OpenPage("Options", -0.6f, 1.0f, 2.0f, 1.85f);
    page->AddButton(kCommandClosePage, "OK", 0.2f, 1.7f, 0.7f, 0.161f, false);
    page->AddButton(kCommandShowHints, "{ Show hints", 0.2f, 0.5f, 1.6f, 0.161f, false);
  }
};

TEST_F(InteractionTest, LeftPressOpensTheNumberPopupOverTheHoveredCellWithoutASound) {
  HoverCell(40);
  LeftDown();
  ASSERT_TRUE(view->scene.PopupPanel());
  const ScenePanel& popup = *view->scene.PopupPanel();
  float x, y;
  PopupOrigin(40, &x, &y);
  EXPECT_FLOAT_EQ(popup.OriginX(), x);
  EXPECT_FLOAT_EQ(popup.OriginY(), y);
  EXPECT_FLOAT_EQ(popup.Width(), kPopupWidth);
  EXPECT_FLOAT_EQ(popup.Height(), kPopupHeight);
  ASSERT_EQ(popup.ButtonCount(), 9);
  for (int b = 0; b < 9; ++b) EXPECT_FALSE(popup.Button(b).selected) << b;
  EXPECT_TRUE(Recorder().sounds.empty());
  Frames(3);
  Screenshot("interaction_number_popup");

  // A second press while it is open opens nothing new.
  const ScenePanel* first = view->scene.PopupPanel().Get();
  HoverDigit(5);
  LeftDown();
  RightDown();
  EXPECT_EQ(view->scene.PopupPanel().Get(), first);
  EXPECT_EQ(view->scene.HoveredCell(), 40);  // frozen under the popup
}

TEST_F(InteractionTest, AGivenOpensNoPopupWithEitherButton) {
  HoverCell(0);
  LeftDown();
  EXPECT_FALSE(view->scene.PopupPanel());
  RightDown();
  EXPECT_FALSE(view->scene.PopupPanel());
  RightUp();
  LeftUp();
  EXPECT_EQ(view->session.PendingDigits()[0], -1);
  EXPECT_EQ(Marks(0), "");
}

TEST_F(InteractionTest, ADigitFromThePopupSpinsRollsAndIsCommitted) {
  EditBoard(view->session, [&](PuzzleBoard& b) { b.pencilMarks[40 * 9 + 1] = b.pencilMarks[40 * 9 + 6] = 1; });
  EnterDigit(40, 7);
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_EQ(view->session.PendingDigits()[40], 7);
  EXPECT_EQ(Marks(40), "");  // every mark goes, also those of other digits
  EXPECT_TRUE(Spinning(40));
  EXPECT_EQ(Recorder().sounds, Sounds{kRoll});
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[40], 0);  // not before the commit

  Frames(10);
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[40], 7);
  PuzzleBoard* saved = new PuzzleBoard;
  ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile("autosave.qrx").c_str()));
  EXPECT_EQ(saved->cellDigits[40], 7);
  delete saved;

  // Again without moving the mouse: the pick still names the 7, which goes in again.
  Recorder().Clear();
  LeftDown();
  EXPECT_TRUE(view->scene.PopupPanel());
  LeftUp();
  EXPECT_EQ(view->session.PendingDigits()[40], 7);
  EXPECT_TRUE(Spinning(40));
  EXPECT_EQ(Recorder().sounds, Sounds{kRoll});
}

TEST_F(InteractionTest, AReleaseOffThePadOnlyClosesThePopup) {
  for (bool moved : {false, true}) {
    HoverCell(30);
    LeftDown();
    ASSERT_TRUE(view->scene.PopupPanel()) << moved;
    // Not moved, the pick is still the cell; else empty space.
    if (moved) HoverNothing();
    LeftUp();
    EXPECT_FALSE(view->scene.PopupPanel()) << moved;
    EXPECT_EQ(view->session.PendingDigits()[30], -1) << moved;
    EXPECT_FALSE(Spinning(30)) << moved;
  }
  // Over another cell: the popup closes and neither cell changes.
  HoverCell(30);
  LeftDown();
  int px, py;
  ProjectCell(41, &px, &py);
  view->OnMouseMove(px, py);
  EXPECT_EQ(view->scene.HoveredCell(), 30);
  LeftUp();
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_EQ(view->session.PendingDigits()[30], -1);
  EXPECT_EQ(view->session.PendingDigits()[41], -1);
  EXPECT_TRUE(Recorder().sounds.empty());
}

TEST_F(InteractionTest, RightPressMovesAShownDigitIntoTheMarksAndSelectsThem) {
  EditBoard(view->session, [&](PuzzleBoard& b) {
    b.cellDigits[41] = 7;
    b.pencilMarks[41 * 9 + 1] = 1;  // a 2 pencilled before
  });
  view->session.Recount();
  HoverCell(41);
  RightDown();
  ASSERT_TRUE(view->scene.PopupPanel());
  EXPECT_EQ(view->session.PendingDigits()[41], 0);
  EXPECT_TRUE(Spinning(41));
  EXPECT_EQ(Marks(41), "27");
  for (int b = 0; b < view->scene.PopupPanel()->ButtonCount(); ++b) {
    const PanelButton& button = view->scene.PopupPanel()->Button(b);
    int digit = DigitOfCommand(button.id);
    EXPECT_EQ(button.selected, digit == 2 || digit == 7) << button.text;
  }
  Frames(2);
  Screenshot("interaction_pencil_popup");
  HoverDigit(3);
  RightUp();
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_EQ(Marks(41), "237");
  EXPECT_TRUE(Recorder().sounds.empty());
  Frames(10);
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[41], 0);  // the commit emptied it
}

TEST_F(InteractionTest, RightClicksOnAnEmptyCellToggleMarksWithoutSpinOrWrite) {
  std::vector<uint8_t> autosaveBefore = ReadBytes(ProgramFile("autosave.qrx"));
  struct Step {
    int digit;
    const char* marks;
  } steps[] = {{2, "2"}, {4, "24"}, {2, "4"}, {2, "24"}};
  for (const Step& s : steps) {
    HoverCell(3);
    RightDown();
    ASSERT_TRUE(view->scene.PopupPanel());
    EXPECT_FALSE(Spinning(3));
    EXPECT_EQ(view->session.PendingDigits()[3], -1);
    HoverDigit(s.digit);
    RightUp();
    EXPECT_EQ(Marks(3), s.marks) << s.digit;
  }
  Frames(5);
  Settle();
  Screenshot("interaction_pencil_marks");
  EXPECT_EQ(ReadBytes(ProgramFile("autosave.qrx")), autosaveBefore);
  EXPECT_TRUE(Recorder().sounds.empty());
  // A right release off the pad toggles nothing.
  HoverCell(3);
  RightDown();
  RightUp();
  EXPECT_EQ(Marks(3), "24");
}

TEST_F(InteractionTest, WithAPageOpenOnlyTheLeftButtonOpensAPopupAndItsDigitStillGoesIn) {
  HoverCell(4);
  OpenSomePage();
  // Mouse moves under a page leave the hovered cell as it was.
  HoverNothing();
  EXPECT_EQ(view->scene.HoveredCell(), 4);
  RightDown();
  EXPECT_FALSE(view->scene.PopupPanel());
  RightUp();
  EXPECT_EQ(Marks(4), "");
  LeftDown();
  ASSERT_TRUE(view->scene.PopupPanel());
  HoverDigit(grid[4]);
  LeftUp();
  // The release closes the page with the button sound, then the digit step runs.
  EXPECT_FALSE(view->scene.PagePanel());
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_EQ(view->session.PendingDigits()[4], grid[4]);
  EXPECT_EQ(Recorder().sounds, (Sounds{kHit, kRoll}));
}

TEST_F(InteractionTest, AnOpenPageIsModal) {
  struct Case {
    Target target;
    const char* what;
    Sounds sounds;
  } cases[] = {
      {Target::Quit, "Quit only closes the page", {kHit}},
      {Target::Solve, "Solve only closes the page", {kHit}},
      {Target::PageOk, "OK closes with the close sound", {kHit, kClose}},
      {Target::PageTitle, "the page's title closes it", {kHit}},
      {Target::Nothing, "empty space closes it", {kHit}},
  };
  for (const Case& c : cases) {
    Recorder().Clear();
    OpenSomePage();
    Hover(c.target);
    LeftDown();
    LeftUp();
    EXPECT_FALSE(view->scene.PagePanel()) << c.what;
    EXPECT_EQ(Recorder().sounds, c.sounds) << c.what;
    for (int cell = 0; cell < 81; ++cell) ASSERT_EQ(view->session.PendingDigits()[cell], -1) << c.what;
  }
}

TEST_F(InteractionTest, AMenuButtonReachedStraightFromACellOpensThePopupUntilTheRelease) {
  HoverCell(30);
  HoverButton(view->scene.SolverBarPanel(), kCommandAutoFill);
  EXPECT_EQ(view->scene.HoveredCell(), 30);
  LeftDown();
  ASSERT_TRUE(view->scene.PopupPanel());
  float x, y;
  PopupOrigin(30, &x, &y);
  EXPECT_FLOAT_EQ(view->scene.PopupPanel()->OriginX(), x);
  LeftUp();
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_EQ(Recorder().sounds, Sounds{kHit});
  EXPECT_EQ(Marks(30), std::string(1, char('0' + grid[30])));  // "Auto fill" ran
}

TEST_F(InteractionTest, AutoFillMarksFromTheShownDigitsOnlyAndWritesNothing) {
  EditBoard(view->session, [&](PuzzleBoard& b) { b.pencilMarks[0 * 9 + 4] = 1; });  // a stale mark on a given
  EnterDigit(3, grid[3]);                    // chosen, not yet committed
  Recorder().Clear();
  HoverButton(view->scene.SolverBarPanel(), kCommandAutoFill);
  LeftDown();
  LeftUp();
  EXPECT_EQ(Recorder().sounds, Sounds{kHit});
  EXPECT_EQ(Marks(0), "");
  // The rule over the shown digits, in which the digit waiting in cell 3 does not count.
  uint8_t expected[81 * 9];
  AutoFillMarks(view->session.Puzzle().board.cellDigits, expected);
  EXPECT_EQ(std::memcmp(view->session.Puzzle().board.pencilMarks, expected, sizeof expected), 0);
  EXPECT_NE(Marks(3).find(char('0' + grid[3])), std::string::npos);
  EXPECT_FALSE(FileExists("autosave.qrx"));
  EXPECT_FALSE(FileExists(kSettingsFileName));
  Settle();
  Screenshot("interaction_auto_fill");
}

TEST_F(InteractionTest, SolveEntersTheSolutionSpinningOnlyTheCellsThatDiffer) {
  // A right digit entered in cell 40: the board's own unique solution goes in.
  EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[40] = grid[40]; });
  view->session.Recount();
  ASSERT_EQ(view->session.Puzzle().solver.solutionCount, 1);
  HoverButton(view->scene.SolverBarPanel(), kCommandSolve);
  LeftDown();
  LeftUp();
  EXPECT_EQ(Recorder().sounds, Sounds{kHit});
  for (int cell = 0; cell < 81; ++cell) {
    EXPECT_EQ(view->session.PendingDigits()[cell], grid[cell]) << cell;
    bool differs = cell == 3 || cell == 4 || cell == 30 || cell == 41;
    EXPECT_EQ(Spinning(cell), differs) << cell;
  }
  Frames(15);
  EXPECT_TRUE(view->session.Puzzle().board.solved);
  ASSERT_TRUE(view->scene.PagePanel());
  for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(view->session.Puzzle().board.cellDigits[cell], grid[cell]);

  // On a solved puzzle: the sound, and nothing else.
  view->scene.ClosePage();
  Recorder().Clear();
  view->scene.SpinPiece(3, 0, 0);
  LeftDown();
  LeftUp();
  EXPECT_EQ(Recorder().sounds, Sounds{kHit});
  EXPECT_EQ(view->session.PendingDigits()[3], -1);
  EXPECT_FALSE(Spinning(3));
  EXPECT_FALSE(view->scene.PagePanel());
}

// "Solve" on a board without a solution, brought back by a start or a load. The solver
// has then found no solution of this board: what it holds is nothing at all, or the last
// game's solution. The solution of the givens goes in instead, and the solver's own answer
// (the status line's) stays "no solution" until the commits recount.
class SolveWithoutASolutionTest : public InteractionTest {
 protected:
  // The known puzzle with every digit d relabelled d % 9 + 1: another game, same cells.
  void RelabelPuzzle() {
    EditBoard(view->session, [&](PuzzleBoard& p) {
      for (int cell = 0; cell < 81; ++cell) {
        grid[cell] = grid[cell] % 9 + 1;
        p.solution[cell] = grid[cell];
        if (p.cellDigits[cell] != 0) p.cellDigits[cell] = grid[cell];
      }
    });
  }
  // Writes the puzzle in play, with a wrong digit entered in its empty cell 40, to `path`.
  void SaveWithAWrongEntry(const std::string& path) {
    EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[40] = grid[40] % 9 + 1; });
    ASSERT_TRUE(SavePuzzleFile(view->session.Puzzle().board, path.c_str()));
  }
  void ClickSolve() {
    Recorder().Clear();
    HoverButton(view->scene.SolverBarPanel(), kCommandSolve);
    LeftDown();
    LeftUp();
    EXPECT_EQ(Recorder().sounds, Sounds{kHit});
  }
  // After "Solve": the known grid entered, only the wrong and empty cells spinning, every
  // given kept, and the solved board in the autosave with the end-of-game page open.
  void ExpectTheKnownGridEntered() {
    uint8_t givens[81];
    std::memcpy(givens, view->session.Puzzle().board.givenFlags, sizeof givens);
    EXPECT_EQ(view->session.Puzzle().solver.solutionCount, 0);
    for (int cell = 0; cell < 81; ++cell) {
      EXPECT_EQ(view->session.PendingDigits()[cell], grid[cell]) << cell;
      const bool differs = cell == 3 || cell == 4 || cell == 30 || cell == 40 || cell == 41;
      EXPECT_EQ(Spinning(cell), differs) << cell;
    }
    Frames(15);
    EXPECT_TRUE(view->session.Puzzle().board.solved);
    EXPECT_TRUE(view->scene.PagePanel());
    auto saved = std::make_unique<PuzzleBoard>();
    ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile("autosave.qrx").c_str()));
    EXPECT_TRUE(saved->solved);
    for (int cell = 0; cell < 81; ++cell) {
      EXPECT_EQ(view->session.Puzzle().board.cellDigits[cell], grid[cell]) << cell;
      EXPECT_EQ(saved->cellDigits[cell], grid[cell]) << cell;
      EXPECT_EQ(saved->givenFlags[cell], givens[cell]) << cell;
    }
  }
};

TEST_F(SolveWithoutASolutionTest, ResumedAtTheStartTheBoardGetsItsGivensSolution) {
  SaveWithAWrongEntry(ProgramFile("autosave.qrx"));
  Restart();
  Frames(3);
  ASSERT_EQ(view->session.Puzzle().board.cellDigits[40], grid[40] % 9 + 1);
  ASSERT_EQ(view->session.Puzzle().solver.solutionCount, 0);
  ClickSolve();
  ExpectTheKnownGridEntered();
}

TEST_F(SolveWithoutASolutionTest, LoadedAfterAnotherGameTheBoardKeepsItsOwnGivens) {
  // The game in play counted its board last, so the solver holds its solution.
  RelabelPuzzle();
  SaveWithAWrongEntry(ProgramFile("other game.qrx"));
  int32_t other[81];
  std::memcpy(other, grid, sizeof other);
  SetPuzzle({3, 4, 30, 40, 41});
  Recorder().dialogAnswer = ProgramFile("other game.qrx");
  HoverButton(view->scene.MainMenuPanel(), kCommandLoadPuzzle);
  LeftDown();
  LeftUp();
  ASSERT_TRUE(Recorder().messages.empty());
  std::memcpy(grid, other, sizeof grid);
  ASSERT_EQ(view->session.Puzzle().board.cellDigits[0], grid[0]);
  ASSERT_EQ(view->session.Puzzle().solver.solutionCount, 0);
  ClickSolve();
  ExpectTheKnownGridEntered();
}

TEST_F(SolveWithoutASolutionTest, GivensWithoutASolutionChangeNothing) {
  // Two equal givens in the top row: no entry can help.
  EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[1] = grid[0]; });
  ASSERT_TRUE(SavePuzzleFile(view->session.Puzzle().board, ProgramFile("autosave.qrx").c_str()));
  const std::vector<uint8_t> autosave = ReadBytes(ProgramFile("autosave.qrx"));
  Restart();
  Frames(3);
  int32_t board[81];
  std::memcpy(board, view->session.Puzzle().board.cellDigits, sizeof board);
  ClickSolve();
  for (int cell = 0; cell < 81; ++cell) {
    EXPECT_EQ(view->session.PendingDigits()[cell], -1) << cell;
    EXPECT_FALSE(Spinning(cell)) << cell;
  }
  Frames(15);
  EXPECT_EQ(std::memcmp(view->session.Puzzle().board.cellDigits, board, sizeof board), 0);
  EXPECT_EQ(view->session.Puzzle().solver.solutionCount, 0);
  EXPECT_EQ(ReadBytes(ProgramFile("autosave.qrx")), autosave);
  EXPECT_FALSE(FileExists(kSettingsFileName));
}

TEST_F(InteractionTest, WithSoundsOffNoClickMakesASound) {
  SetUpSetting(view->session, &SettingsRecord::sounds, 0);
  EnterDigit(3, 5);
  HoverButton(view->scene.SolverBarPanel(), kCommandAutoFill);
  LeftDown();
  LeftUp();
  OpenSomePage();
  HoverButton(*view->scene.PagePanel(), kCommandClosePage);
  LeftDown();
  LeftUp();
  EXPECT_TRUE(Recorder().sounds.empty());
}

// "Quit" ends the process: run in a child, on a view without a GL context (it draws
// nothing), so that the fork copies no driver threads.
class QuitTest : public ::testing::Test {
 protected:
  // An empty board whose solution is in range, as a saved puzzle must have it.
  static PuzzleBoard AutosaveBoard() {
    PuzzleBoard board;
    for (int cell = 0; cell < 81; ++cell) board.solution[cell] = cell % 9 + 1;
    return board;
  }
  void ResumeFrom(const PuzzleBoard& board) {
    ASSERT_TRUE(SavePuzzleFile(board, (directory + kAutosaveFileName).c_str()));
  }
  ScratchDirectory scratch;
  std::string directory = scratch.path() + "/";
};

TEST_F(QuitTest, WritesTheSettingsAndEndsWithStatusZeroWritingNothingElse) {
  GTEST_FLAG_SET(death_test_style, "fast");
  ResumeFrom(AutosaveBoard());
  const std::vector<uint8_t> autosave = ReadBytes(directory + kAutosaveFileName);
  auto quit = [this] {
    CPuzzleView view(directory.c_str());
    if (!view.session.LoadAutosave()) std::_Exit(1);
    view.session.AdvanceClock(10);  // only the clock ran since
    SetUpSetting(view.session, &SettingsRecord::showHints, 1);
    view.scene.Hover(kCommandQuit);
    view.OnLeftButtonUp(0, 0);
  };
  EXPECT_EXIT(quit(), ::testing::ExitedWithCode(0), "");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{kAutosaveFileName, kSettingsFileName}));
  EXPECT_EQ(ReadBytes(directory + kAutosaveFileName), autosave) << "an unchanged game is not written";
  SettingsRecord written;
  ASSERT_TRUE(written.LoadSettings((directory + kSettingsFileName).c_str()));
  EXPECT_EQ(written.showHints, 1);
}

TEST_F(QuitTest, KeepsTheMarksPencilledSinceTheLastWriteInTheAutosave) {
  GTEST_FLAG_SET(death_test_style, "fast");
  ResumeFrom(AutosaveBoard());
  auto quit = [this] {
    CPuzzleView view(directory.c_str());
    if (!view.session.LoadAutosave()) std::_Exit(1);
    view.session.ToggleMark(40, 7);
    view.scene.Hover(kCommandQuit);
    view.OnLeftButtonUp(0, 0);
  };
  EXPECT_EXIT(quit(), ::testing::ExitedWithCode(0), "");
  PuzzleBoard written;
  ASSERT_TRUE(LoadPuzzleFile(written, (directory + kAutosaveFileName).c_str()));
  EXPECT_EQ(written.pencilMarks[40 * 9 + 6], 1);
}

}  // namespace
