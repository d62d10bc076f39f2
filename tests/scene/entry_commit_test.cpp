#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "scene_view_fixture.h"
#include "ui/interaction/game_step.h"
#include "ui/panels/command_ids.h"
#include "ui/panels/permanent_panels.h"

namespace {

class EntryCommitTest : public SceneViewTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open(400, 300));
    Frame(0);  // the clock has started
  }
  // Sets cell `cell` to wait for `digit` with a spin of `spin` degrees about x.
  void Enter(int cell, int digit, float spin) {
    view->session.pendingDigits[cell] = digit;
    view->scene.SpinPiece(cell, 0, spin);
  }
  const PanelLabel* PageLabel(int index) {
    return view->scene.PagePanel() && index < view->scene.PagePanel()->labelCount ? &view->scene.PagePanel()->labels[index] : nullptr;
  }
};

// The frame rates step the clock in whole milliseconds, as the system clock does.
TEST_F(EntryCommitTest, SpinCommitsWhenEdgeOnAtEachFrameRate) {
  struct Case {
    const char* rate;
    double framesPerSecond;
    bool animation;
    int frame;
    float angle;
  } cases[] = {
      {"60 fps", 60, true, 8, 279.3f},
      {"30 fps", 30, true, 4, 278.1f},
      {"10 fps", 10, true, 7, 84.2f},
      {"5 fps", 5, true, 7, 84.2f},
      {"animation off", 60, false, 1, 348.75f},
  };
  for (const Case& c : cases) {
    SetPuzzle({20});
    view->session.settings.animation = c.animation;
    Enter(20, grid[20], 360);
    int frame = 0;
    uint32_t start = now;
    for (frame = 1; frame <= 30 && view->session.puzzle.board.cellDigits[20] == 0; ++frame) {
      uint32_t target = start + uint32_t(std::lround(frame * 1000.0 / c.framesPerSecond));
      Frame(target - now);
    }
    EXPECT_EQ(frame - 1, c.frame) << c.rate;
    EXPECT_NEAR(view->scene.Pieces().angles[20][0], c.angle, 1.0f) << c.rate;
    EXPECT_EQ(view->session.pendingDigits[20], -1) << c.rate;
  }
}

TEST_F(EntryCommitTest, CompletingTheBoardSolvesStopsTheClockAndOpensThePage) {
  SetPuzzle({20, 60});
  view->session.settings.difficulty = 2;
  view->session.settings.symmetryType = 3;
  view->session.puzzle.board.elapsedSeconds = 125.5f;
  Enter(20, grid[20], 0);
  Frame(100);
  EXPECT_EQ(view->session.puzzle.board.cellDigits[20], grid[20]);
  EXPECT_FALSE(view->session.puzzle.board.solved);
  EXPECT_FALSE(view->scene.PagePanel());

  Enter(60, grid[60], 0);
  Frame(100);
  EXPECT_TRUE(view->session.puzzle.board.solved);
  EXPECT_FLOAT_EQ(view->session.puzzle.board.elapsedSeconds, 125.7f);
  Frame(100);
  EXPECT_FLOAT_EQ(view->session.puzzle.board.elapsedSeconds, 125.7f);  // stopped
  EXPECT_STREQ(view->scene.StatusLabel()->text,
               "Hard, vertical symmtr\nPuzzle solved.\nTime elapsed: 2:05");

  ASSERT_TRUE(view->scene.PagePanel());
  const ScenePanel& page = *view->scene.PagePanel();
  EXPECT_FLOAT_EQ(page.originX, -0.6f);
  EXPECT_FLOAT_EQ(page.originY, 1.0f);
  EXPECT_FLOAT_EQ(page.width, 2.0f);
  EXPECT_FLOAT_EQ(page.height, 1.5f);
  EXPECT_EQ(page.fontTexture, view->scene.FontTexture());
  ASSERT_EQ(page.labelCount, 3);
  EXPECT_STREQ(page.labels[0].text, "Game over");
  EXPECT_STREQ(page.labels[1].text,
               "Well done!\n\nPuzzle rating: Hard\nPuzzle type: vertical\nTime elapsed: 2:05");
  EXPECT_FLOAT_EQ(page.labels[1].x, 0.12f);
  EXPECT_FLOAT_EQ(page.labels[1].y, 0.4f);
  // The history's lines below: the first game of its kind, recorded.
  EXPECT_EQ(page.labels[2].id, kEndOfGameHistoryLabelId);
  EXPECT_STREQ(page.labels[2].text, "Best 2:05  Average 2:05\nNew best time! Recorded.");
  ASSERT_EQ(page.buttonCount, 1);
  EXPECT_EQ(page.buttons[0].id, 124);
  EXPECT_STREQ(page.buttons[0].text, "OK");
  EXPECT_FLOAT_EQ(page.buttons[0].height, 0.161f);
  Frames(3);
  Screenshot("scene_end_of_game");

  // Nothing more is committed once solved.
  view->session.pendingDigits[0] = 0;
  Frame(100);
  EXPECT_EQ(view->session.puzzle.board.cellDigits[0], grid[0]);
  EXPECT_EQ(view->session.pendingDigits[0], 0);
}

TEST_F(EntryCommitTest, EveryCommitWritesTheAutosaveAndTheSettings) {
  SetPuzzle({20, 21});
  view->session.settings.showHints = 1;
  EXPECT_FALSE(FileExists("autosave.qrx"));
  EXPECT_FALSE(FileExists(kSettingsFileName));
  Enter(20, grid[20], 0);
  Frame(100);

  auto saved = std::make_unique<PuzzleBoard>();
  ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile("autosave.qrx").c_str()));
  for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(saved->cellDigits[cell], view->session.puzzle.board.cellDigits[cell]);
  EXPECT_EQ(saved->cellDigits[20], grid[20]);
  EXPECT_EQ(saved->cellDigits[21], 0);
  SettingsRecord settings;
  ASSERT_TRUE(settings.LoadSettings(ProgramFile(kSettingsFileName).c_str()));
  EXPECT_EQ(settings.showHints, 1);

  // The next commit rewrites both.
  Enter(21, 0, 0);
  view->session.settings.showHints = 0;
  view->session.puzzle.board.cellDigits[21] = 4;  // so that emptying it is a change
  Frame(100);
  ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile("autosave.qrx").c_str()));
  EXPECT_EQ(saved->cellDigits[21], 0);
  ASSERT_TRUE(settings.LoadSettings(ProgramFile(kSettingsFileName).c_str()));
  EXPECT_EQ(settings.showHints, 0);
}

TEST_F(EntryCommitTest, FramesWithoutACommitWriteNothing) {
  SetPuzzle({20});
  Frames(3);
  EXPECT_FALSE(FileExists("autosave.qrx"));
  EXPECT_FALSE(FileExists(kSettingsFileName));
}

// The commit belongs to the step before the drawing: drawing alone, however often, takes
// no entry and writes no file.
TEST_F(EntryCommitTest, DrawingAloneCommitsAndWritesNothing) {
  SetPuzzle({20});
  Enter(20, grid[20], 0);
  for (int i = 0; i < 3; ++i) view->scene.Draw(view->session);
  EXPECT_EQ(view->session.puzzle.board.cellDigits[20], 0);
  EXPECT_EQ(view->session.pendingDigits[20], grid[20]);
  EXPECT_FALSE(FileExists("autosave.qrx"));
  StepGame(view->Play(), 0.1f);
  EXPECT_EQ(view->session.puzzle.board.cellDigits[20], grid[20]);
  EXPECT_TRUE(FileExists("autosave.qrx"));
}

TEST_F(EntryCommitTest, WrongCompleteBoardIsNotSolved) {
  SetPuzzle({20});
  Enter(20, grid[20] % 9 + 1, 0);
  Frame(100);
  EXPECT_FALSE(view->session.puzzle.board.solved);
  EXPECT_FALSE(view->scene.PagePanel());
  EXPECT_EQ(view->session.puzzle.solver.solutionCount, 0);
  Frame(100);
  EXPECT_FLOAT_EQ(view->session.puzzle.board.elapsedSeconds, 0.2f);
}

// A board without givens is a custom puzzle, whatever type the settings choose for the
// next one.
TEST_F(EntryCommitTest, CustomPuzzleCountsAnyValidCompleteBoard) {
  SetPuzzle({20});
  std::memset(view->session.puzzle.board.givenFlags, 0, sizeof view->session.puzzle.board.givenFlags);
  view->session.settings.symmetryType = 0;
  for (int& digit : view->session.puzzle.board.solution) digit = 0;  // not the player's puzzle
  Enter(20, grid[20], 0);
  Frame(100);
  EXPECT_TRUE(view->session.puzzle.board.solved);
  ASSERT_TRUE(view->scene.PagePanel());
  EXPECT_NE(std::string(view->scene.PagePanel()->labels[1].text).find("Puzzle type: custom\n"), std::string::npos);
}

TEST_F(EntryCommitTest, AnOpenPageKeepsTheEndOfGamePageAway) {
  SetPuzzle({20});
  ScenePanel* options = view->scene.OpenPage("", -1, 1, 2, 2);
  Enter(20, grid[20], 0);
  Frame(100);
  EXPECT_TRUE(view->session.puzzle.board.solved);
  EXPECT_EQ(view->scene.PagePanel().Get(), options);
}

TEST_F(EntryCommitTest, PendingZeroEmptiesTheCellAndRecounts) {
  SetPuzzle({});
  Enter(33, 0, 0);
  view->session.puzzle.board.solved = 0;
  Frame(100);
  EXPECT_EQ(view->session.puzzle.board.cellDigits[33], 0);
  EXPECT_EQ(view->session.puzzle.engineGrid[33], 0);
  EXPECT_EQ(view->session.puzzle.solver.solutionCount, 1);
  EXPECT_FALSE(view->session.puzzle.board.solved);
}

TEST_F(EntryCommitTest, SeveralCommitsInOneFrameEachRunInCellOrder) {
  SetPuzzle({1, 2, 3});
  for (int cell : {1, 2, 3}) Enter(cell, grid[cell], 0);
  Frame(100);
  for (int cell : {1, 2, 3}) EXPECT_EQ(view->session.puzzle.board.cellDigits[cell], grid[cell]);
  EXPECT_TRUE(view->session.puzzle.board.solved);
  ASSERT_TRUE(view->scene.PagePanel());
  // The frame's files hold the last of its commits.
  auto saved = std::make_unique<PuzzleBoard>();
  ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile("autosave.qrx").c_str()));
  for (int cell : {1, 2, 3}) EXPECT_EQ(saved->cellDigits[cell], grid[cell]);
  EXPECT_TRUE(saved->solved);
  EXPECT_TRUE(FileExists(kSettingsFileName));
}

}  // namespace
