// A frame drawn at rest over the kept picture is the whole frame, pixel for pixel: with
// the game's data at the game's size, a page, a popup, a lit button and pencil marks on
// the board, while the logo turns and the clock's seconds change.
#include <cstring>

#include "scene_view_fixture.h"
#include "input/game_step.h"
#include "widgets/permanent_panels.h"

namespace {

class RestDrawingTest : public SceneViewTest {
 protected:
  // One frame's step at the fixture's clock, as RenderFrame takes it.
  float Step(uint32_t milliseconds) {
    now += milliseconds;
    const float frameSeconds = view->scene.AdvanceFrameClock(now);
    StepGame(view->Play(), frameSeconds);
    view->scene.FadePanels(frameSeconds);
    return frameSeconds;
  }
  // A frame drawn at rest, and what it showed kept, as RenderFrame draws it.
  void DrawAtRest() {
    const RestFrame rest = view->scene.PlanRestFrame(view->session);
    view->scene.DrawRestFrame(view->session, rest);
    view->scene.KeepShownFrame(view->session, rest);
  }
  int DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const {
    int count = 0;
    for (size_t i = 0; i < a.size(); i += 3) count += std::memcmp(&a[i], &b[i], 3) != 0;
    return count;
  }
};

TEST_F(RestDrawingTest, EachFrameDrawnAtRestIsTheWholeFrame) {
  if (!Open(1024, 768, true)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  SetPuzzle({30, 40, 50});
  EditBoard(view->session, [&](PuzzleBoard& b) { for (int d : {1, 4, 7}) b.pencilMarks[30 * 9 + d - 1] = 1; });
  view->scene.OpenPage("A page", -0.6f, 1.0f, 2.0f, 1.5f)->AddButton(124, "OK", 0.28f, 1.35f, 1.5f, 0.161f, false);
  // Hovered before the popup freezes the hovered cell.
  view->scene.Hover(40);
  view->scene.OpenPopup(0.45f, 0.72f, 0.5f, 0.5f);
  view->scene.Hover(124);
  Settle();
  Frames(100);
  ASSERT_TRUE(view->SceneAtRest());
  view->scene.KeepRestPicture();
  ASSERT_TRUE(view->scene.KeptPicture().Holds(1024, 768));
  EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 58.5f; });

  // 2.5 s of frames a tenth of a second apart: the logo turns a degree, the clock passes
  // a minute.
  for (int i = 0; i < 25; ++i) {
    Step(100);
    DrawAtRest();
    const std::vector<uint8_t> atRest = gl->ReadRgb();
    view->scene.Draw(view->session);
    frame = gl->ReadRgb();
    ASSERT_EQ(DifferingPixels(atRest, frame), 0) << "frame " << i;
    view->scene.WriteStatusText(view->session);
  }
  Screenshot("rest_drawing_whole");
  EXPECT_NE(std::strstr(view->scene.KeptPicture().statusText, "1:0"), nullptr) << view->scene.KeptPicture().statusText;
}

// While a few pieces spin and fade under panels at rest, each frame drawn over the picture
// is the whole frame, pixel for pixel, all the way to rest: two digits waiting to commit,
// one piece kicked each way, a hover moving, the status text taking in the commits.
TEST_F(RestDrawingTest, EachFrameDrawnOverThePictureWhilePiecesMoveIsTheWholeFrame) {
  if (!Open(1024, 768, true)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  SetPuzzle({30, 40, 50});
  view->scene.Hover(40);
  Settle();
  Frames(100);
  ASSERT_TRUE(view->SceneAtRest());
  view->scene.KeepRestPicture();
  view->session.SetUpWaitingDigit(30, grid[30]);
  view->scene.SpinPiece(30, 0, 360);
  view->session.SetUpWaitingDigit(50, grid[50] % 9 + 1);
  view->scene.SpinPiece(50, 1, -360);
  view->scene.Hover(31);

  int frames = 0, overThePicture = 0;
  for (; frames < 600 && !view->SceneAtRest(); ++frames) {
    Step(16);
    DrawAtRest();
    overThePicture += view->scene.KeptPicture().Holds(1024, 768);
    const std::vector<uint8_t> overPicture = gl->ReadRgb();
    view->scene.Draw(view->session);
    frame = gl->ReadRgb();
    ASSERT_EQ(DifferingPixels(overPicture, frame), 0) << "frame " << frames;
    view->scene.WriteStatusText(view->session);
  }
  EXPECT_TRUE(view->SceneAtRest()) << "after " << frames << " frames";
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[30], grid[30]);
  EXPECT_EQ(overThePicture, frames) << "frames drawn whole while only pieces moved";
  Screenshot("rest_drawing_pieces");
}

// The status text's box is redrawn only when the text changes: a mark put into the
// picture there stays on screen until the clock's seconds change.
TEST_F(RestDrawingTest, TheStatusBoxIsRedrawnOnlyWhenItsTextChanges) {
  if (!Open(1024, 768, true)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  SetPuzzle({30});
  Settle();
  Frames(100);
  view->scene.KeepRestPicture();
  EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 10.2f; });
  Step(100);
  view->scene.WriteStatusText(view->session);
  Step(100);
  DrawAtRest();
  view->scene.WriteStatusText(view->session);
  const RestPicture& picture = view->scene.KeptPicture();
  ASSERT_TRUE(picture.Holds(1024, 768));

  // A red mark in the picture, on the status text's second glyph.
  const ScenePanel& bar = view->scene.SolverBarPanel();
  const PanelLabel* status = bar.FindLabel(kStatusLabelId);
  ASSERT_NE(status, nullptr);
  int x, y;
  Project(bar.OriginX() + status->x + 12 * status->size, bar.OriginY() - status->y + 8 * status->size, 0, &x, &y);
  const uint8_t red[3] = {255, 0, 0};
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, 768 - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, red);
  auto markShown = [&] {
    const std::vector<uint8_t> pixel = PixelAt(x, y);
    return pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
  };
  for (int i = 0; i < 5; ++i) {
    Step(100);
    DrawAtRest();
    view->scene.WriteStatusText(view->session);
    frame = gl->ReadRgb();
    EXPECT_TRUE(markShown()) << "frame " << i << ": the status box was redrawn with the same text";
  }
  EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 11.5f; });
  view->scene.WriteStatusText(view->session);
  Step(100);
    DrawAtRest();
  frame = gl->ReadRgb();
  EXPECT_FALSE(markShown()) << "the new text did not replace the old";
}

// Whatever the logo's turn, it stays within the box redrawn at rest, over the picture and
// over the frame before, as where the system shows frames in parts.
TEST_F(RestDrawingTest, TheLogoStaysInItsBoxAtEveryAngle) {
  if (!Open(1024, 768, true)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  SetPuzzle({30});
  Settle();
  Frames(100);
  view->scene.KeepRestPicture();
  ASSERT_NE(view->scene.Logo(), nullptr);
  // Steps of 1.25 s turn the logo 5 degrees each, round the whole turn.
  constexpr float kFiveDegreesOfTurn = 1.25f;
  for (bool inParts : {false, true})
    for (int degrees = 0; degrees < 360; degrees += 5) {
      view->scene.BeginStep(view->session, kFiveDegreesOfTurn);
      DrawAtRest();
      const std::vector<uint8_t> atRest = gl->ReadRgb();
      view->scene.NoteFrameShown(inParts);
      view->scene.Draw(view->session);
      frame = gl->ReadRgb();
      ASSERT_EQ(DifferingPixels(atRest, frame), 0) << "the logo turned " << degrees << " degrees, in parts " << inParts;
    }
}

// A picture of another window size is not used: the frame is drawn whole.
TEST_F(RestDrawingTest, APictureOfAnotherSizeIsNotUsed) {
  ASSERT_TRUE(Open(400, 300));
  SetPuzzle({});
  Settle();
  Frames(30);
  view->scene.KeepRestPicture();
  view->OnSize(320, 240);
  EXPECT_FALSE(view->scene.KeptPicture().Holds(320, 240));
  Step(100);
  DrawAtRest();
  const std::vector<uint8_t> atRest = gl->ReadRgb();
  view->scene.Draw(view->session);
  EXPECT_EQ(DifferingPixels(atRest, gl->ReadRgb()), 0);
}

}  // namespace
