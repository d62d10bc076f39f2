// A frame drawn at rest over the kept picture is the whole frame, pixel for pixel: with
// the game's data at the game's size, a page, a popup, a lit button and pencil marks on
// the board, while the logo turns and the clock's seconds change.
#include <cstring>

#include "scene_view_fixture.h"
#include "ui/panels/permanent_panels.h"

namespace {

class RestDrawingTest : public SceneViewTest {
 protected:
  // One frame's step at the fixture's clock, as RenderFrame takes it.
  float Step(uint32_t milliseconds) {
    now += milliseconds;
    const float frameSeconds = view->scene.frameClock.Advance(now);
    view->scene.StepFrame(view->session, frameSeconds);
    return frameSeconds;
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
  for (int d : {1, 4, 7}) view->session.puzzle.board.pencilMarks[30 * 9 + d - 1] = 1;
  view->scene.OpenPage("A page", -0.6f, 1.0f, 2.0f, 1.5f)->AddButton(124, "OK", 0.28f, 1.35f, 1.5f, 0.161f, false);
  view->scene.popupPanel.Open(view->scene.fontTexture, 0.45f, 0.72f, 0.5f, 0.5f);
  view->scene.hoveredCell = 40;
  view->scene.pickedId = 124;
  Settle();
  Frames(100);
  ASSERT_TRUE(view->SceneAtRest());
  view->scene.KeepRestPicture();
  ASSERT_TRUE(view->scene.restPicture.Holds(1024, 768));
  view->session.puzzle.board.elapsedSeconds = 58.5f;

  // 2.5 s of frames a tenth of a second apart: the logo turns a degree, the clock passes
  // a minute.
  for (int i = 0; i < 25; ++i) {
    const float frameSeconds = Step(100);
    view->scene.DrawAtRest(view->session, frameSeconds);
    const std::vector<uint8_t> atRest = gl->ReadRgb();
    view->scene.Draw(view->session, frameSeconds);
    frame = gl->ReadRgb();
    ASSERT_EQ(DifferingPixels(atRest, frame), 0) << "frame " << i;
    view->scene.WriteStatusText(view->session);
  }
  Screenshot("rest_drawing_whole");
  EXPECT_NE(std::strstr(view->scene.restPicture.statusText, "1:0"), nullptr) << view->scene.restPicture.statusText;
}

// A picture of another window size is not used: the frame is drawn whole.
TEST_F(RestDrawingTest, APictureOfAnotherSizeIsNotUsed) {
  ASSERT_TRUE(Open(400, 300));
  SetPuzzle({});
  Settle();
  Frames(30);
  view->scene.KeepRestPicture();
  view->OnSize(320, 240);
  EXPECT_FALSE(view->scene.restPicture.Holds(320, 240));
  const float frameSeconds = Step(100);
  view->scene.DrawAtRest(view->session, frameSeconds);
  const std::vector<uint8_t> atRest = gl->ReadRgb();
  view->scene.Draw(view->session, frameSeconds);
  EXPECT_EQ(DifferingPixels(atRest, gl->ReadRgb()), 0);
}

}  // namespace
