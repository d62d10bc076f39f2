/*
 * Plays entries through to the board and checks what follows from them. A digit first waits in the
 * session, a game step commits it to the board, and the commit that completes the board marks it
 * solved, stops the clock and opens the end page. The second test separates stepping from drawing,
 * showing that the commit and the autosave come from the step.
 */
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "scene_view_fixture.h"
#include "input/game_step.h"
#include "widgets/command_ids.h"
#include "widgets/permanent_panels.h"

namespace {

class EntryCommitTest : public SceneViewTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open(400, 300));
    Frame(0);  // the clock has started
  }
  // Sets cell `cell` to wait for `digit` with a spin of `spin` degrees about x.
  void Enter(int cell, int digit, float spin) {
    // The digit has to be waiting before its piece is spun. These tests pass a spin of 0, and the
    // next step then commits the entry.
    view->session.SetUpWaitingDigit(cell, digit);
    view->scene.SpinPiece(cell, 0, spin);
  }
  const PanelLabel* PageLabel(int index) {
    return view->scene.PagePanel() && index < view->scene.PagePanel()->LabelCount() ? &view->scene.PagePanel()->Label(index) : nullptr;
  }
};

// The clock starts at 125.5 and two frames of 100 ms bring it to 125.7, the solving frame
// included; the third adds nothing. The texts drop the fraction, so 125.7 seconds reads 2:05.
TEST_F(EntryCommitTest, CompletingTheBoardSolvesStopsTheClockAndOpensThePage) {
  // Cells 20 and 60 are the ones left empty, so the first entry must leave the puzzle open and the
  // second must finish it.
  SetPuzzle({20, 60});
  view->session.ChooseDifficulty(2);
  view->session.ChoosePuzzleType(3);
  EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 125.5f; });
  Enter(20, grid[20], 0);
  Frame(100);
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[20], grid[20]);
  EXPECT_FALSE(view->session.Puzzle().board.solved);
  EXPECT_FALSE(view->scene.PagePanel());

  Enter(60, grid[60], 0);
  Frame(100);
  EXPECT_TRUE(view->session.Puzzle().board.solved);
  EXPECT_FLOAT_EQ(view->session.Puzzle().board.elapsedSeconds, 125.7f);
  Frame(100);
  EXPECT_FLOAT_EQ(view->session.Puzzle().board.elapsedSeconds, 125.7f);  // stopped
  EXPECT_STREQ(view->scene.StatusLabel()->text,
               "Hard, vertical symmtr\nPuzzle solved.\nTime elapsed: 2:05");

  ASSERT_TRUE(view->scene.PagePanel());
  const ScenePanel& page = *view->scene.PagePanel();
  EXPECT_FLOAT_EQ(page.OriginX(), -0.6f);
  EXPECT_FLOAT_EQ(page.OriginY(), 1.0f);
  EXPECT_FLOAT_EQ(page.Width(), 2.0f);
  EXPECT_FLOAT_EQ(page.Height(), 1.5f);
  EXPECT_EQ(page.FontTexture(), view->scene.FontTexture());
  ASSERT_EQ(page.LabelCount(), 3);
  EXPECT_STREQ(page.Label(0).text, "Game over");
  EXPECT_STREQ(page.Label(1).text,
               "Well done!\n\nPuzzle rating: Hard\nPuzzle type: vertical\nTime elapsed: 2:05");
  EXPECT_FLOAT_EQ(page.Label(1).x, 0.12f);
  EXPECT_FLOAT_EQ(page.Label(1).y, 0.4f);
  // The history's lines below: the first game of its kind, recorded.
  EXPECT_EQ(page.Label(2).id, kEndOfGameHistoryLabelId);
  // Best and average agree because this is the one game recorded.
  EXPECT_STREQ(page.Label(2).text, "Best 2:05  Average 2:05\nNew best time! Recorded.");
  ASSERT_EQ(page.ButtonCount(), 1);
  EXPECT_EQ(page.Button(0).id, 124);
  EXPECT_STREQ(page.Button(0).text, "OK");
  EXPECT_FLOAT_EQ(page.Button(0).height, 0.161f);
  Frames(3);
  Screenshot("scene_end_of_game");

  // Nothing more is committed once solved.
  view->session.SetUpWaitingDigit(0, 0);
  // The waiting digit 0 would empty cell 0 if it were committed, so the cell keeping its digit
  // shows that the entry was refused.
  Frame(100);
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[0], grid[0]);
  EXPECT_EQ(view->session.PendingDigits()[0], 0);
}

// The commit belongs to the step before the drawing: drawing alone, however often, takes
// no entry and writes no file.
TEST_F(EntryCommitTest, DrawingAloneCommitsAndWritesNothing) {
  // With one cell empty, this entry would complete the board.
  SetPuzzle({20});
  Enter(20, grid[20], 0);
  for (int i = 0; i < 3; ++i) view->scene.Draw(view->session);
  // Both sides are checked: the board is still empty there, and the digit is still waiting, not
  // lost.
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[20], 0);
  EXPECT_EQ(view->session.PendingDigits()[20], grid[20]);
  EXPECT_FALSE(FileExists("autosave.qrx"));
  // One step on the same session now does both, which shows that the entry had been ready to
  // commit all along.
  StepGame(view->Play(), 0.1f);
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[20], grid[20]);
  EXPECT_TRUE(FileExists("autosave.qrx"));
}

}  // namespace
