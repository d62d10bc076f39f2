/*
 * Projects points of the scene to window pixels, picks there and compares the answer with the cell
 * or button drawn at that point. Most tests run once for each window shape, since the projection
 * depends on it. They also follow the hovered cell, which picks of cells and of nothing change,
 * while buttons, pages and popups leave it alone. The last test repeats the cell check with the
 * game's own piece models.
 */
#include <string>

#include "scene/board_geometry.h"
#include "scene_view_fixture.h"
#include "widgets/permanent_panels.h"

namespace {

struct WindowShape {
  int width, height;
};

class PickingTest : public SceneViewTest, public ::testing::WithParamInterface<WindowShape> {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on an open view
  // with three frames drawn.
  void SetUp() override {
    ASSERT_TRUE(Open(GetParam().width, GetParam().height));
    Frames(3);
  }
  // Button positions count downwards from the panel's origin while the scene's y grows upwards,
  // hence the minus. A button's y is its lower edge, so half the height is added to reach the
  // centre.
  void ButtonCentre(const ScenePanel& panel, const PanelButton& button, int* px, int* py) {
    Project(panel.OriginX() + button.x + button.width / 2, panel.OriginY() - button.y + button.height / 2,
            0, px, py);
  }
};

TEST_P(PickingTest, EveryCellPicksAtItsProjectedCentre) {
  for (int cell = 0; cell < 81; ++cell) {
    int x, y;
    ProjectCell(cell, &x, &y);
    EXPECT_EQ(PickAt(x, y), cell) << "at " << x << "," << y;
    EXPECT_EQ(view->scene.HoveredCell(), cell);
  }
}

TEST_P(PickingTest, EveryPermanentButtonPicksItsIdAndKeepsTheHoveredCell) {
  int x, y;
  ProjectCell(40, &x, &y);
  // Hovering cell 40 first gives the button picks a value to keep; starting from no hovered cell,
  // the check would prove little.
  PickAt(x, y);
  int buttons = 0;
  for (const ScenePanel* panel : {&view->scene.MainMenuPanel(), &view->scene.SolverBarPanel()})
    for (int b = 0; b < panel->ButtonCount(); ++b, ++buttons) {
      const PanelButton& button = panel->Button(b);
      ButtonCentre(*panel, button, &x, &y);
      EXPECT_EQ(PickAt(x, y), button.id) << button.text;
      EXPECT_EQ(view->scene.HoveredCell(), 40) << button.text;
    }
  // Without this count, panels that had lost their buttons would pass, as the loop would check
  // nothing.
  EXPECT_EQ(buttons, 11);
}

TEST_P(PickingTest, LabelsAndPanelBackgroundPickWhatLiesBehind) {
  const ScenePanel& menu = view->scene.MainMenuPanel();
  const PanelLabel* name = nullptr;
  // The label is found by its text, so the test does not depend on the order of the labels.
  for (int l = 0; l < menu.LabelCount(); ++l)
    if (std::string(menu.Label(l).text) == "Quorix") name = &menu.Label(l);
  ASSERT_NE(name, nullptr);
  int x, y;
  ProjectCell(40, &x, &y);
  // Cell 40 is hovered first so that the -1 below shows the pick clearing it.
  PickAt(x, y);
  // On the product name, and on the panel between the logo and the name: nothing behind.
  Project(menu.OriginX() + name->x + 0.1f, menu.OriginY() - name->y + 0.05f, 0, &x, &y);
  EXPECT_EQ(PickAt(x, y), -1);
  EXPECT_EQ(view->scene.HoveredCell(), -1);
  Project(menu.OriginX() + 0.65f, menu.OriginY() - 0.4f, 0, &x, &y);
  EXPECT_EQ(PickAt(x, y), -1);

  // A page over the board: its label and background let the piece behind be picked,
  // and the hovered cell stays frozen while the page is open.
  view->scene.OpenPage("", -1.0f, 1.0f, 2.0f, 2.0f)->AddLabel(-1, "Game over", 0.2f, 1.0f, 1, 1, 1, 0.05f);
  float cx, cy, cz;
  CellCentreInScene(30, &cx, &cy, &cz);
  ProjectCell(30, &x, &y);
  EXPECT_EQ(PickAt(x, y), 30);
  // The picks on the menu left no cell hovered, and the open page freezes that as well: cell 30 is
  // picked but does not become the hovered one.
  EXPECT_EQ(view->scene.HoveredCell(), -1);
}

TEST_P(PickingTest, PopupButtonsPickWhileTheHoveredCellStaysFrozen) {
  int x, y;
  ProjectCell(40, &x, &y);
  PickAt(x, y);
  // A popup over cell 40 as cell input lays it out, with its digit 7 button.
  ScenePanel* opened = view->scene.OpenPopup(4 * 0.45f - 1.35f, 2.07f - 4 * 0.45f, 0.5f, 0.5f);
  opened->AddButton(157, "7", 0.02f, 0.47f, 0.16f, 0.159f, false);
  const ScenePanel& popup = *view->scene.PopupPanel();
  const PanelButton& seven = popup.Button(0);
  Project(popup.OriginX() + seven.x + seven.width / 2, popup.OriginY() - seven.y + seven.height / 2, 0, &x, &y);
  EXPECT_EQ(PickAt(x, y), 157);
  EXPECT_EQ(view->scene.HoveredCell(), 40);
  ProjectCell(10, &x, &y);
  // Cell 10 lies clear of the popup and can still be picked; only the hovered cell is held at 40.
  EXPECT_EQ(PickAt(x, y), 10);
  EXPECT_EQ(view->scene.HoveredCell(), 40);
}

TEST_P(PickingTest, SolvedBoardPicksNoCell) {
  int x, y;
  ProjectCell(40, &x, &y);
  PickAt(x, y);
  EditBoard(view->session, [&](PuzzleBoard& b) { b.solved = 1; });
  // The point is the one that has just been used to hover cell 40. Only the solved flag has
  // changed, so the board itself must have stopped answering.
  EXPECT_EQ(PickAt(x, y), -1);
  EXPECT_EQ(view->scene.HoveredCell(), -1);
}

// A pick between two frames must not disturb the next drawing. The projection is compared bit for
// bit in value, with no tolerance, so it has to be put back rather than undone by arithmetic. The
// render mode matters too: in selection mode OpenGL writes no pixels.
TEST_P(PickingTest, PickingLeavesTheMatricesAsItFoundThem) {
  GLdouble before[16], after[16];
  glGetDoublev(GL_PROJECTION_MATRIX, before);
  int x, y;
  ProjectCell(10, &x, &y);
  PickAt(x, y);
  glGetDoublev(GL_PROJECTION_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(before[i], after[i]);
  GLint mode;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  EXPECT_EQ(mode, GL_RENDER);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PickingTest,
                         // The first window at 100 %, 150 % and 200 %, and other shapes.
                         ::testing::Values(WindowShape{1024, 768}, WindowShape{1536, 1152},
                                           WindowShape{2048, 1536}, WindowShape{800, 450},
                                           WindowShape{500, 700}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                           // The size becomes the end of the test's name, as in 1024x768.
                           // GoogleTest accepts only letters, digits and underscores there, and
                           // each name must be unique.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

namespace {

// The game's own piece model is sized for the board pitch: its centre is on the piece.
class RealDataPickingTest : public SceneViewTest {};

// The listed cells run down the diagonal, one in each row and column, so that both kinds of piece
// are picked across the whole board. Without the data files the test is skipped, not failed.
TEST_F(RealDataPickingTest, EveryCellPicksAtItsProjectedCentreWithTheGamesPieces) {
  if (!Open(1024, 768, true)) GTEST_SKIP() << "the build's data files are not there";
  // Empty and filled cells show different piece models.
  SetPuzzle({0, 10, 20, 30, 40, 50, 60, 70, 80});
  Frames(3);
  Settle();
  Screenshot("scene_real_data");
  for (int cell = 0; cell < 81; ++cell) {
    int x, y;
    ProjectCell(cell, &x, &y);
    EXPECT_EQ(PickAt(x, y), cell);
  }
}

}  // namespace
