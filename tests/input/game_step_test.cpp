// A frame's step of the game and its scene, without GL: which entries the scene's fades
// bring due and in which order the game commits them, what the commits open and write,
// that each piece fades by the board the commits before it left, and when the steps leave
// the scene at rest (the loop then draws few frames, so each thing that still moves must
// keep the scene from rest until the steps have carried it there).
#include "input/game_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "game/game_session.h"
#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "scene/puzzle_scene.h"
#include "scratch_directory.h"
#include "session_setup.h"
#include "input/play_context.h"

namespace {

// A complete valid grid.
int GridDigit(int cell) {
  const int row = cell / 9, col = cell % 9;
  return (row * 3 + row / 3 + col) % 9 + 1;
}

// A session in a scratch folder and a scene with no content: the step reads no GL.
class GameStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<GameSession>((scratch.path() + "/").c_str());
    scene.AdvanceFrameClock(now);  // the clock has started
  }
  // The known puzzle: the complete grid with `emptyCells` empty; every other cell a given.
  // Nothing waits, spins or fades, and the clock reads 0.
  void SetPuzzle(const std::vector<int>& emptyCells) {
    PuzzleBoard board = Board();
    for (int cell = 0; cell < 81; ++cell) {
      board.solution[cell] = board.cellDigits[cell] = GridDigit(cell);
      board.givenFlags[cell] = 1;
    }
    for (int cell : emptyCells) board.cellDigits[cell] = board.givenFlags[cell] = 0;
    board.solved = 0;
    board.elapsedSeconds = 0;
    session->PlayBoard(board);
    PieceAnimation pieces;
    for (auto& colour : pieces.colours) colour[0] = colour[1] = colour[2] = colour[3] = 1;
    scene.PlacePieces(pieces);
  }
  // Sets cell `cell` to wait for `digit` with a spin of `spin` degrees about x.
  void Enter(int cell, int digit, float spin) {
    session->SetUpWaitingDigit(cell, digit);
    scene.SpinPiece(cell, 0, spin);
  }
  // One frame's step `milliseconds` after the last, as the frames take it.
  void Step(uint32_t milliseconds) {
    now += milliseconds;
    StepGame(Play(), scene.AdvanceFrameClock(now));
  }
  // What a frame changes but for its drawing: the step, then the panels' fades.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Step(100);
      scene.FadePanels(0.1f);
    }
  }
  // One frame with animation off: every colour sits on its target.
  void Settle() {
    SetUpSetting(*session, &SettingsRecord::animation, 0);
    Frames(1);
    SetUpSetting(*session, &SettingsRecord::animation, 1);
  }
  bool AtRest() const { return scene.AtRest(*session); }
  PlayContext Play() { return {*session, scene, random, nullptr}; }
  const PuzzleBoard& Board() const { return session->Puzzle().board; }
  bool FileExists(const char* name) const { return std::filesystem::exists(scratch.File(name)); }
  std::unique_ptr<PuzzleBoard> Autosave() const {
    auto saved = std::make_unique<PuzzleBoard>();
    EXPECT_TRUE(LoadPuzzleFile(*saved, scratch.File("autosave.qrx").c_str()));
    return saved;
  }
  bool Red(int cell) const {
    const float* colour = scene.Pieces().colours[cell];
    return colour[0] == 1 && colour[1] < 0.2f && colour[2] < 0.2f;
  }

  ScratchDirectory scratch;
  std::unique_ptr<GameSession> session;
  PuzzleScene scene;
  RandomSource random;
  uint32_t now = 1000;
};

// The frame rates step the clock in whole milliseconds, as the system clock does.
TEST_F(GameStepTest, SpinCommitsWhenEdgeOnAtEachFrameRate) {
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
    SetUpSetting(*session, &SettingsRecord::animation, c.animation);
    Enter(20, GridDigit(20), 360);
    int frame = 0;
    const uint32_t start = now;
    for (frame = 1; frame <= 30 && Board().cellDigits[20] == 0; ++frame)
      Step(uint32_t(start + std::lround(frame * 1000.0 / c.framesPerSecond)) - now);
    EXPECT_EQ(frame - 1, c.frame) << c.rate;
    EXPECT_NEAR(scene.Pieces().angles[20][0], c.angle, 1.0f) << c.rate;
    EXPECT_EQ(session->PendingDigits()[20], -1) << c.rate;
  }
}

// The commit comes right after its piece's fade: the pieces after it fade by the board it
// leaves in the same frame, its own piece and the pieces before it from the next frame on.
TEST_F(GameStepTest, ThePiecesAfterACommitFadeByTheBoardItLeaves) {
  SetPuzzle({20});
  SetUpSetting(*session, &SettingsRecord::animation, 0);  // colours jump onto their targets
  SetUpSetting(*session, &SettingsRecord::showBasicMistakes, 1);
  // Cell 22's digit, repeated in cell 20's row, in its box at a cell before it.
  const int digit = GridDigit(22);
  int before = -1;
  for (int cell = 0; cell < 20; ++cell)
    if (cell / 27 == 0 && cell % 9 < 3 && GridDigit(cell) == digit) before = cell;
  ASSERT_GE(before, 0);
  Enter(20, digit, 0);
  Step(16);
  ASSERT_EQ(Board().cellDigits[20], digit);
  EXPECT_TRUE(Red(22)) << "a piece after the commit";
  EXPECT_FALSE(Red(20)) << "the committed piece, faded before its commit";
  EXPECT_FALSE(Red(before)) << "a piece before the commit";
  Step(16);
  EXPECT_TRUE(Red(20)) << "the next frame";
  EXPECT_TRUE(Red(before)) << "the next frame";
}

TEST_F(GameStepTest, SeveralCommitsInOneFrameEachRunInCellOrder) {
  SetPuzzle({1, 2, 3});
  for (int cell : {1, 2, 3}) Enter(cell, GridDigit(cell), 0);
  Step(100);
  for (int cell : {1, 2, 3}) EXPECT_EQ(Board().cellDigits[cell], GridDigit(cell));
  EXPECT_TRUE(Board().solved);
  EXPECT_TRUE(scene.EndOfGamePageOpen());
  // The frame's files hold the last of its commits.
  const std::unique_ptr<PuzzleBoard> saved = Autosave();
  for (int cell : {1, 2, 3}) EXPECT_EQ(saved->cellDigits[cell], GridDigit(cell));
  EXPECT_TRUE(saved->solved);
  EXPECT_TRUE(FileExists(kSettingsFileName));
}

TEST_F(GameStepTest, EveryCommitWritesTheAutosaveAndTheSettings) {
  SetPuzzle({20, 21});
  SetUpSetting(*session, &SettingsRecord::showHints, 1);
  for (int frame = 0; frame < 3; ++frame) Step(100);
  EXPECT_FALSE(FileExists("autosave.qrx")) << "a frame without a commit writes nothing";
  EXPECT_FALSE(FileExists(kSettingsFileName));
  Enter(20, GridDigit(20), 0);
  Step(100);
  std::unique_ptr<PuzzleBoard> saved = Autosave();
  for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(saved->cellDigits[cell], Board().cellDigits[cell]);
  EXPECT_EQ(saved->cellDigits[20], GridDigit(20));
  EXPECT_EQ(saved->cellDigits[21], 0);
  SettingsRecord settings;
  ASSERT_TRUE(settings.LoadSettings(scratch.File(kSettingsFileName).c_str()));
  EXPECT_EQ(settings.showHints, 1);

  // The next commit rewrites both.
  Enter(21, 0, 0);
  SetUpSetting(*session, &SettingsRecord::showHints, 0);
  EditBoard(*session, [](PuzzleBoard& b) { b.cellDigits[21] = 4; });  // so that emptying it is a change
  Step(100);
  saved = Autosave();
  EXPECT_EQ(saved->cellDigits[21], 0);
  ASSERT_TRUE(settings.LoadSettings(scratch.File(kSettingsFileName).c_str()));
  EXPECT_EQ(settings.showHints, 0);
}

// What the game answers for a commit that completes the board: solved or not, and with it
// the end-of-game page, unless a page is open already.
TEST_F(GameStepTest, TheGamesAnswerToACompletingCommitDecidesThePage) {
  struct Case {
    const char* what;
    bool wrongDigit;
    bool custom;  // a board without givens, whose stored solution is not the player's puzzle
    bool pageOpen;
    bool solved;
    bool endOfGamePage;
  } cases[] = {
      {"the right digit", false, false, false, true, true},
      {"a wrong digit", true, false, false, false, false},
      {"any valid digit of a custom board", false, true, false, true, true},
      {"the right digit under an open page", false, false, true, true, false},
  };
  for (const Case& c : cases) {
    scene.ClosePage();
    SetPuzzle({20});
    if (c.custom) {
      EditBoard(*session, [](PuzzleBoard& b) {
        std::memset(b.givenFlags, 0, sizeof b.givenFlags);
        for (int& digit : b.solution) digit = 0;
      });
    }
    ScenePanel* page = c.pageOpen ? scene.OpenPage("Options", -1, 1, 2, 2) : nullptr;
    Enter(20, c.wrongDigit ? GridDigit(20) % 9 + 1 : GridDigit(20), 0);
    Step(100);
    EXPECT_EQ(Board().solved != 0, c.solved) << c.what;
    EXPECT_EQ(scene.EndOfGamePageOpen(), c.endOfGamePage) << c.what;
    if (page) {
      EXPECT_EQ(scene.PagePanel().Get(), page) << c.what;
    }
    if (c.custom && c.endOfGamePage) {
      EXPECT_NE(std::string(scene.PagePanel()->Label(1).text).find("Puzzle type: custom\n"), std::string::npos);
    }
    Step(100);
    EXPECT_FLOAT_EQ(Board().elapsedSeconds, c.solved ? 0.1f : 0.2f) << c.what << ": the clock stops once solved";
  }
}

TEST_F(GameStepTest, PendingZeroEmptiesTheCellAndRecounts) {
  SetPuzzle({});
  Enter(33, 0, 0);
  EditBoard(*session, [](PuzzleBoard& b) { b.solved = 0; });
  Step(100);
  EXPECT_EQ(Board().cellDigits[33], 0);
  EXPECT_EQ(session->Puzzle().engineGrid[33], 0);
  EXPECT_EQ(session->Puzzle().solver.solutionCount, 1);
  EXPECT_FALSE(Board().solved);
}

TEST_F(GameStepTest, WhatStillMovesKeepsTheSceneFromRestUntilItArrives) {
  struct Case {
    const char* what;
    void (*change)(GameSession& session, PuzzleScene& scene);
  } cases[] = {
      {"a piece starting to rise under the mouse", [](GameSession&, PuzzleScene& scene) { scene.Hover(40); }},
      {"a spin", [](GameSession&, PuzzleScene& scene) { scene.SpinPiece(40, 1, 360); }},
      {"a digit waiting without a spin", [](GameSession& session, PuzzleScene&) { session.SetUpWaitingDigit(41, 5); }},
      {"the solver bar switched off",
       [](GameSession& session, PuzzleScene&) { SetUpSetting(session, &SettingsRecord::solverBar, 0); }},
      {"the solver bar switched back on",
       [](GameSession& session, PuzzleScene&) { SetUpSetting(session, &SettingsRecord::solverBar, 1); }},
      {"a page opening", [](GameSession&, PuzzleScene& scene) { scene.OpenPage("Page", -0.6f, 1.0f, 2.0f, 1.5f); }},
      {"the page closed and a popup opening",
       [](GameSession&, PuzzleScene& scene) {
         scene.ClosePage();
         scene.OpenPopup(0.45f, 0.72f, 0.5f, 0.5f);
       }},
  };
  SetPuzzle({41});
  Settle();
  Frames(30);  // the permanent panels have faded in
  ASSERT_TRUE(AtRest());
  for (const Case& c : cases) {
    c.change(*session, scene);
    EXPECT_FALSE(AtRest()) << c.what;
    Frames(100);
    EXPECT_TRUE(AtRest()) << c.what << ", ten seconds later";
  }
}

// Once the board is solved a waiting digit is never committed, so it moves nothing.
TEST_F(GameStepTest, ADigitWaitingOnASolvedBoardLeavesItAtRest) {
  SetPuzzle({});
  Settle();
  Frames(30);
  EditBoard(*session, [](PuzzleBoard& b) { b.solved = 1; });
  session->SetUpWaitingDigit(41, 5);
  Frames(2);
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(session->PendingDigits()[41], 5);
}

}  // namespace
