#include <cstring>
#include <string>

#include "scene_view_fixture.h"
#include "widgets/permanent_panels.h"

namespace {

int Brightness(const std::vector<uint8_t>& rgb) { return rgb[0] + rgb[1] + rgb[2]; }

class RenderingTest : public SceneViewTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Open(1024, 768)); }
  std::vector<uint8_t> CellPixel(int cell) {
    int x, y;
    ProjectCell(cell, &x, &y);
    return PixelAt(x, y);
  }
};

TEST_F(RenderingTest, BackgroundShowsWhereNothingCoversIt) {
  Frames(5);
  Screenshot("scene_board");
  for (auto corner : {PixelAt(1020, 4), PixelAt(1020, 764), PixelAt(300, 760)}) {
    EXPECT_EQ(corner[0], 0);
    EXPECT_EQ(corner[1], 160);
    EXPECT_EQ(corner[2], 0);
  }
  // Pieces cover it: every cell centre shows a piece colour, not the picture.
  for (int cell = 0; cell < 81; ++cell) EXPECT_NE(CellPixel(cell)[1], 160) << cell;
}

TEST_F(RenderingTest, HoveredPieceIsLighterThanItsNeighbours) {
  int x, y;
  ProjectCell(40, &x, &y);
  PickAt(x, y);
  Frames(40);
  Screenshot("scene_hovered_40");
  int hovered = Brightness(CellPixel(40));
  for (int neighbour : {31, 39, 41, 49}) EXPECT_GT(hovered, Brightness(CellPixel(neighbour)) + 60) << neighbour;
  EXPECT_FLOAT_EQ(view->scene.Pieces().offsets[40][2], 0.05f);  // raised
}

TEST_F(RenderingTest, MistakeIsRed) {
  // Cell 4 (box 1, a blue box) gets the digit of its row neighbour: both are red.
  SetPuzzle({4});
  EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[4] = b.cellDigits[3]; });
  Frames(40);
  Screenshot("scene_mistake");
  for (int cell : {3, 4}) {
    std::vector<uint8_t> red = CellPixel(cell);
    EXPECT_GT(red[0], 2 * red[1]) << cell;
    EXPECT_GT(red[0], 2 * red[2]) << cell;
  }
  std::vector<uint8_t> blue = CellPixel(5);
  EXPECT_GT(blue[2], blue[0] + 60);
}

TEST_F(RenderingTest, PanelIsTranslucent) {
  Frames(5);
  ASSERT_FLOAT_EQ(view->scene.MainMenuPanel().Alpha(), 1.0f);
  // On the menu between the name and the first button: black at 0.6 over the green.
  const ScenePanel& menu = view->scene.MainMenuPanel();
  int x, y;
  Project(menu.OriginX() + 1.2f, menu.OriginY() - 1.3f, 0, &x, &y);
  std::vector<uint8_t> panel = PixelAt(x, y);
  EXPECT_NEAR(panel[1], 64, 6);
  EXPECT_EQ(panel[0], 0);
}

TEST_F(RenderingTest, ButtonUnderTheMouseGlowsWhileTheCellStaysHovered) {
  int x, y;
  ProjectCell(40, &x, &y);
  PickAt(x, y);
  const ScenePanel& menu = view->scene.MainMenuPanel();
  const PanelButton* options = nullptr;
  for (int b = 0; b < menu.ButtonCount(); ++b)
    if (menu.Button(b).id == 102) options = &menu.Button(b);
  ASSERT_NE(options, nullptr);
  int bx, by;
  Project(menu.OriginX() + options->x + options->width / 2, menu.OriginY() - options->y + options->height / 2, 0,
          &bx, &by);
  Frames(5);
  std::vector<uint8_t> before = PixelAt(bx, by);
  EXPECT_EQ(PickAt(bx, by), 102);
  Frame(100);
  Screenshot("scene_button_glow");
  // The text of the button (a plain quad without the font image) turns from white to amber.
  std::vector<uint8_t> glowing = PixelAt(bx, by);
  EXPECT_GT(before[2], 120);
  EXPECT_GT(glowing[0], 200);
  EXPECT_LT(glowing[2], 60);
  EXPECT_EQ(view->scene.HoveredCell(), 40);
}

TEST_F(RenderingTest, PanelsFadeInOverAQuarterSecond) {
  Frame(100);  // starts the clock: no time has passed yet
  EXPECT_FLOAT_EQ(view->scene.MainMenuPanel().Alpha(), 0.0f);
  const float expected[] = {0.4f, 0.8f, 1.0f};
  for (float alpha : expected) {
    Frame(100);
    EXPECT_FLOAT_EQ(view->scene.MainMenuPanel().Alpha(), alpha);
    EXPECT_FLOAT_EQ(view->scene.SolverBarPanel().Alpha(), alpha);
  }
  SetUpSetting(view->session, &SettingsRecord::solverBar, 0);
  Frames(3);
  EXPECT_FLOAT_EQ(view->scene.SolverBarPanel().Alpha(), 0.0f);
  EXPECT_NE(view->scene.StatusLabel()->text[0], '1');  // still written
}

// The fades belong to the step before the drawing: a drawing, however often repeated,
// shows the panels as the last step left them.
TEST_F(RenderingTest, DrawingAloneMovesNoFade) {
  Frame(100);
  Frame(100);
  ASSERT_FLOAT_EQ(view->scene.MainMenuPanel().Alpha(), 0.4f);
  const ScenePanel& menu = view->scene.MainMenuPanel();
  int x, y;
  Project(menu.OriginX() + 1.2f, menu.OriginY() - 1.3f, 0, &x, &y);
  const std::vector<uint8_t> before = PixelAt(x, y);
  for (int i = 0; i < 3; ++i) view->scene.Draw(view->session);
  frame = gl->ReadRgb();
  EXPECT_FLOAT_EQ(view->scene.MainMenuPanel().Alpha(), 0.4f);
  EXPECT_FLOAT_EQ(view->scene.SolverBarPanel().Alpha(), 0.4f);
  EXPECT_EQ(PixelAt(x, y), before);
}

TEST_F(RenderingTest, ClockLogoAndStatusAdvanceWithCappedFrameTime) {
  Frame(0);
  EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 186.95f; });
  float logo = view->scene.Logo()->rotY;
  EXPECT_FLOAT_EQ(logo, -15.0f);
  Frame(5000);  // a stall counts as 0.1 s
  EXPECT_FLOAT_EQ(view->session.Puzzle().board.elapsedSeconds, 187.05f);
  EXPECT_FLOAT_EQ(view->scene.Logo()->rotY, -14.6f);
  EXPECT_STREQ(view->scene.StatusLabel()->text,
               "Normal, asymmetric\nUnique solution exists.\nTime elapsed: 3:07");
  EditBoard(view->session, [&](PuzzleBoard& b) { b.solved = 1; });
  Frame(100);
  EXPECT_FLOAT_EQ(view->session.Puzzle().board.elapsedSeconds, 187.05f);
  EXPECT_STREQ(view->scene.StatusLabel()->text,
               "Normal, asymmetric\nPuzzle solved.\nTime elapsed: 3:07");
}

TEST_F(RenderingTest, PencilMarksShowOnTheirCell) {
  SetPuzzle({40});
  Frames(3);
  Settle();
  std::vector<uint8_t> before = frame;
  EditBoard(view->session, [&](PuzzleBoard& b) { for (int d : {1, 2, 3, 4, 5, 6}) b.pencilMarks[40 * 9 + d - 1] = 1; });
  Settle();
  Screenshot("scene_pencil_marks");
  // The marks change pixels near cell 40 only.
  int x, y, changedNear = 0, changedFar = 0;
  ProjectCell(40, &x, &y);
  for (size_t i = 0; i < frame.size(); i += 3) {
    if (frame[i] == before[i] && frame[i + 1] == before[i + 1] && frame[i + 2] == before[i + 2]) continue;
    int px = int(i / 3 % 1024), py = int(i / 3 / 1024);
    (std::abs(px - x) < 60 && std::abs(py - y) < 60 ? changedNear : changedFar)++;
  }
  EXPECT_GT(changedNear, 50);
  EXPECT_LT(changedFar, 200);  // the status line's time may change
}

TEST_F(RenderingTest, PencilMarksLeaveTheNextCellInItsOwnColour) {
  // Cells 40 and 41 are empty in one box, so the renderer gives them the same colour one
  // after the other; the marks drawn between them must not tint the second.
  SetPuzzle({40, 41});
  Frames(3);
  Settle();
  std::vector<uint8_t> plain = CellPixel(41);
  EditBoard(view->session, [&](PuzzleBoard& b) { for (int d : {2, 4}) b.pencilMarks[40 * 9 + d - 1] = 1; });
  Settle();
  Settle();
  Screenshot("scene_pencil_marks_next_cell");
  std::vector<uint8_t> after = CellPixel(41);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(after[c], plain[c], 2) << c;
}

}  // namespace

namespace {

// A portable game folder moved or renamed after its settings were written: they name a
// built-in picture in a folder that no longer exists.
class MovedFolderTest : public SceneViewTest {};

TEST_F(MovedFolderTest, ShowsTheBuiltInBackgroundFromTheDataFolder) {
  storedBackground = "/no-such-folder-quorix-moved/textures/back3.jpg";
  if (!Open(1024, 768, true)) GTEST_SKIP() << "the build's data files are not there";
  Frames(5);
  Screenshot("scene_moved_folder_background");
  const std::vector<std::vector<uint8_t>> moved = {PixelAt(1020, 4), PixelAt(1020, 764), PixelAt(300, 760)};
  EXPECT_EQ(std::string(view->session.Settings().backgroundPath), storedBackground) << "the settings keep their bytes";
  // The same frame with the picture named where it is.
  view->scene.ReloadBackground(QUORIX_BIN_DIR "/textures/back3.jpg");
  Frames(5);
  const std::vector<std::vector<uint8_t>> direct = {PixelAt(1020, 4), PixelAt(1020, 764), PixelAt(300, 760)};
  EXPECT_EQ(moved, direct);  // an untextured background shows grey
}

}  // namespace
