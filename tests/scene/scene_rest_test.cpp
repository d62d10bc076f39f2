// When the scene is at rest: the loop then draws few frames, so each thing that still
// moves must keep the scene from being at rest until the frames have carried it there.
#include "scene_view_fixture.h"

namespace {

class SceneRestTest : public SceneViewTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Open(400, 300)); }
  bool AtRest() const { return view->scene.AtRest(view->session); }
};

TEST_F(SceneRestTest, WhatStillMovesKeepsTheSceneFromRestUntilItArrives) {
  struct Case {
    const char* what;
    void (*change)(CPuzzleView& view);
  } cases[] = {
      {"a piece starting to rise under the mouse", [](CPuzzleView& v) { v.scene.Hover(40); }},
      {"a spin", [](CPuzzleView& v) { v.scene.SpinPiece(40, 1, 360); }},
      {"a digit waiting without a spin", [](CPuzzleView& v) { v.session.pendingDigits[41] = 5; }},
      {"the solver bar switched off", [](CPuzzleView& v) { v.session.settings.solverBar = 0; }},
      {"the solver bar switched back on", [](CPuzzleView& v) { v.session.settings.solverBar = 1; }},
      {"a page opening", [](CPuzzleView& v) { v.scene.OpenPage("Page", -0.6f, 1.0f, 2.0f, 1.5f); }},
      {"the page closed and a popup opening",
       [](CPuzzleView& v) {
         v.scene.ClosePage();
         v.scene.OpenPopup(0.45f, 0.72f, 0.5f, 0.5f);
       }},
  };
  SetPuzzle({41});
  Settle();
  Frames(30);  // the permanent panels have faded in
  ASSERT_TRUE(AtRest());
  for (const Case& c : cases) {
    c.change(*view);
    EXPECT_FALSE(AtRest()) << c.what;
    Frames(100);
    EXPECT_TRUE(AtRest()) << c.what << ", ten seconds later";
  }
}

// Once the board is solved a waiting digit is never committed, so it moves nothing.
TEST_F(SceneRestTest, ADigitWaitingOnASolvedBoardLeavesItAtRest) {
  SetPuzzle({});
  Settle();
  Frames(30);
  view->session.puzzle.board.solved = 1;
  view->session.pendingDigits[41] = 5;
  Frames(2);
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(view->session.pendingDigits[41], 5);
}

}  // namespace
