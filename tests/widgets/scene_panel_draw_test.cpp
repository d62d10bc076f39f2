// Panels drawn and picked in a real GL context with the game's camera and GL state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/model_3ds.h"
#include "assets/tga_image.h"
#include "panel_gl_fixture.h"
#include "widgets/permanent_panels.h"
#include "widgets/scene_panel.h"

namespace {

constexpr int kNoHover = -1;
constexpr GLuint kBehindName = 5;  // a board cell's name

bool Near(const uint8_t rgb[3], int r, int g, int b, int tolerance = 4) {
  return std::abs(rgb[0] - r) <= tolerance && std::abs(rgb[1] - g) <= tolerance &&
         std::abs(rgb[2] - b) <= tolerance;
}

std::string Rgb(const uint8_t rgb[3]) {
  return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
}

// A panel at full opacity (as after its fade-in) with the given font.
std::unique_ptr<ScenePanel> OpaquePanel(GLuint font, float x = -1.0f, float y = 1.0f,
                                        float w = 2.0f, float h = 1.5f) {
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(font, x, y, w, h);
  panel->Step(1.0f);  // longer than any fade-in
  return panel;
}

// A named quad filling the view on the board's plane, standing in for what lies behind.
void DrawNamedBackdrop() {
  glPushName(kBehindName);
  glBegin(GL_QUADS);
  glVertex3f(-6, -5, -4);
  glVertex3f(6, -5, -4);
  glVertex3f(6, 5, -4);
  glVertex3f(-6, 5, -4);
  glEnd();
  glPopName();
}

void ClearTo(float r, float g, float b) {
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

class ScenePanelDraw : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.ok()); }

  // The window pixel of the centre of a button of `panel`.
  WindowPixel ButtonCentre(const ScenePanel& panel, const PanelButton& b) const {
    return scene.Project(panel.OriginX() + b.x + b.width / 2,
                         panel.OriginY() - b.y + b.height / 2, 0);
  }
  // The window pixel of the middle of the glyph at `column` of `line` of a label.
  WindowPixel GlyphCentre(const ScenePanel& panel, const PanelLabel& label, int column,
                          int line = 0) const {
    const float s = label.size;
    return scene.Project(panel.OriginX() + label.x + (column + 0.5f) * 8 * s,
                         panel.OriginY() - label.y - line * 16 * s + 8 * s, 0);
  }

  PanelGlScene scene;
};

TEST_F(ScenePanelDraw, BodyIsTranslucentBlackWithAWhiteBorder) {
  ClearTo(0.2f, 0.8f, 0.4f);
  auto panel = OpaquePanel(0);
  panel->Draw(kNoHover);
  scene.gl.SaveScreenshot("panel_translucent_body");

  uint8_t inside[3], outside[3], border[3];
  scene.ReadPixel(scene.Project(0.0f, 0.25f, 0), inside);
  scene.ReadPixel(scene.Project(1.5f, 0.25f, 0), outside);
  scene.ReadPixel(scene.Project(-1.0f, 0.25f, 0), border);
  // Black at opacity 0.6 keeps 40 % of what lies behind.
  EXPECT_TRUE(Near(outside, 51, 204, 102)) << Rgb(outside);
  EXPECT_TRUE(Near(inside, 20, 82, 41)) << Rgb(inside);
  EXPECT_GT(border[0] + border[1] + border[2], inside[0] + inside[1] + inside[2] + 150)
      << Rgb(border);
}

TEST_F(ScenePanelDraw, LabelsSampleTheGlyphCellOfEachCode) {
  const GLuint font = scene.MakeCodeFont();
  // Letters, digits, the two switch marks and codes at the grid's corners and edges.
  const unsigned char codes[] = {'A', 'z', '0', '{', '}', '~', 1, 15, 16, 128, 200, 255};
  for (unsigned char code : codes) {
    SCOPED_TRACE(static_cast<int>(code));
    ClearTo(0, 0, 0);
    auto panel = OpaquePanel(font);
    const char text[2] = {static_cast<char>(code), 0};
    panel->AddLabel(-1, text, 0.3f, 0.8f, 1, 1, 1, 0.02f);
    panel->Draw(kNoHover);
    uint8_t rgb[3];
    scene.ReadPixel(GlyphCentre(*panel, panel->Label(0), 0), rgb);
    EXPECT_EQ(CodeOfPixel(rgb), code) << Rgb(rgb);
    EXPECT_EQ(rgb[1], 255 - code) << Rgb(rgb);
  }
}

TEST_F(ScenePanelDraw, SpacesAdvanceWithoutDrawingAndNewlinesReturnToTheLabelsX) {
  const GLuint font = scene.MakeCodeFont();
  ClearTo(0, 0, 0);
  auto panel = OpaquePanel(font);
  panel->AddLabel(-1, "A B\nCD", 0.3f, 0.6f, 1, 1, 1, 0.02f);
  panel->Draw(kNoHover);
  scene.gl.SaveScreenshot("panel_label_layout");
  const PanelLabel& label = panel->Label(0);

  struct Expected {
    int column, line, code;
  };
  const Expected glyphs[] = {{0, 0, 'A'}, {2, 0, 'B'}, {0, 1, 'C'}, {1, 1, 'D'}};
  for (const Expected& glyph : glyphs) {
    uint8_t rgb[3];
    scene.ReadPixel(GlyphCentre(*panel, label, glyph.column, glyph.line), rgb);
    EXPECT_EQ(CodeOfPixel(rgb), glyph.code) << "column " << glyph.column << " line "
                                            << glyph.line << ": " << Rgb(rgb);
  }
  uint8_t space[3];
  scene.ReadPixel(GlyphCentre(*panel, label, 1, 0), space);
  EXPECT_TRUE(Near(space, 0, 0, 0)) << Rgb(space);
}

TEST_F(ScenePanelDraw, NewerLabelsDrawFirstSoOlderOnesLieOnTop) {
  // How the menu's drop shadows, added after the names, end up under them.
  const GLuint font = scene.MakeCodeFont();
  ClearTo(0, 0, 0);
  auto panel = OpaquePanel(font);
  panel->AddLabel(-1, "N", 0.3f, 0.8f, 1, 1, 1, 0.02f);
  panel->AddLabel(-1, "S", 0.3f, 0.8f, 1, 1, 1, 0.02f);
  panel->Draw(kNoHover);
  uint8_t rgb[3];
  scene.ReadPixel(GlyphCentre(*panel, panel->Label(0), 0), rgb);
  EXPECT_EQ(CodeOfPixel(rgb), 'N') << Rgb(rgb);
}

TEST_F(ScenePanelDraw, OverLongTextsDrawOnlyTheirKeptPart) {
  const GLuint font = scene.MakeCodeFont();
  ClearTo(0, 0, 0);
  auto panel = OpaquePanel(font);
  // 600 spaces push the only visible glyph past the label's 511 characters.
  const std::string label = std::string(600, ' ') + "A";
  const std::string button = std::string(300, 'B') + "C";
  panel->AddLabel(-1, label.c_str(), 0.1f, 0.5f, 1, 1, 1, 0.02f);
  panel->AddButton(101, button.c_str(), 0.1f, 1.0f, 1.8f, 0.17f, false);
  panel->Draw(kNoHover);
  EXPECT_EQ(std::string(panel->Label(0).text), std::string(511, ' '));
  EXPECT_EQ(std::string(panel->Button(0).text), std::string(255, 'B'));
}

struct ButtonColourCase {
  const char* name;
  bool hovered;
  bool selected;
  int r, g, b;  // over black, with plain quads for the missing font
};

void PrintTo(const ButtonColourCase& c, std::ostream* out) { *out << c.name; }

class ScenePanelButtonColour : public ScenePanelDraw,
                               public ::testing::WithParamInterface<ButtonColourCase> {};

TEST_P(ScenePanelButtonColour, TextShowsNormalSelectedOrHoverColour) {
  const ButtonColourCase& c = GetParam();
  ClearTo(0, 0, 0);
  auto panel = OpaquePanel(0);  // no font image: text draws as plain quads
  panel->AddButton(155, "XXXX", 0.4f, 0.8f, 1.2f, 0.3f, c.selected);
  panel->Draw(c.hovered ? 155 : 154);
  scene.gl.SaveScreenshot(std::string("panel_button_") + c.name);
  uint8_t rgb[3];
  scene.ReadPixel(ButtonCentre(*panel, panel->Button(0)), rgb);
  EXPECT_TRUE(Near(rgb, c.r, c.g, c.b)) << Rgb(rgb);
}

INSTANTIATE_TEST_SUITE_P(
    States, ScenePanelButtonColour,
    ::testing::Values(ButtonColourCase{"normal", false, false, 153, 153, 153},
                      ButtonColourCase{"selected", false, true, 102, 102, 204},
                      ButtonColourCase{"hovered", true, false, 204, 163, 0},
                      ButtonColourCase{"hovered_and_selected", true, true, 204, 163, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts what a panel sends down the pipeline, through GL's feedback mode.
struct FeedbackCounts {
  int lineSegments = 0;
  int polygons = 0;
  int polygonVertices = 0;
};

FeedbackCounts DrawInFeedback(ScenePanel* panel) {
  static GLfloat buffer[1 << 16];
  glFeedbackBuffer(sizeof buffer / sizeof buffer[0], GL_3D, buffer);
  glRenderMode(GL_FEEDBACK);
  panel->Draw(kNoHover);
  const GLint used = glRenderMode(GL_RENDER);
  FeedbackCounts counts;
  for (GLint i = 0; i < used;) {
    const int token = static_cast<int>(buffer[i++]);
    if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      ++counts.lineSegments;
      i += 6;
    } else if (token == GL_POLYGON_TOKEN) {
      const int n = static_cast<int>(buffer[i++]);
      ++counts.polygons;
      counts.polygonVertices += n;
      i += 3 * n;
    } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
               token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
      i += 3;
    } else {
      i += 1;  // pass-through markers carry one value
    }
  }
  return counts;
}

TEST_F(ScenePanelDraw, OutlinesHaveThirtyTwoVerticesAndOnlyTallButtonsAFrame) {
  struct Case {
    float buttonHeight;
    int frames;
  };
  const Case cases[] = {{0.0f, 0}, {0.159f, 0}, {0.16f, 1}, {0.161f, 1}, {0.17f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttonHeight);
    auto panel = OpaquePanel(0);
    if (c.buttonHeight > 0) panel->AddButton(140, "", 0.2f, 0.5f, 1.5f, c.buttonHeight, false);
    const FeedbackCounts counts = DrawInFeedback(panel.get());
    // A closed loop of n vertices has n segments: the border, plus one frame per tall button.
    EXPECT_EQ(counts.lineSegments, 32 * (1 + c.frames));
    // The body is one convex polygon of 32 vertices, which GL may hand on as a fan.
    EXPECT_TRUE(counts.polygonVertices == 32 ||
                counts.polygonVertices == 3 * (32 - 2))
        << counts.polygons << " polygons, " << counts.polygonVertices << " vertices";
  }
}

TEST_F(ScenePanelDraw, DrawingLeavesTheCallersStateAsItWas) {
  const GLuint font = scene.MakeCodeFont();
  auto panel = OpaquePanel(font);
  panel->AddLabel(-1, "abc", 0.1f, 0.5f, 1, 0, 0, 0.01f);
  panel->AddButton(101, "New", 0.1f, 1.0f, 1.2f, 0.17f, true);
  glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
  glLineWidth(1.0f);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  panel->Draw(101);

  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  GLfloat colour[4], width = 0;
  glGetFloatv(GL_CURRENT_COLOR, colour);
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_FLOAT_EQ(colour[0], 0.25f);
  EXPECT_FLOAT_EQ(colour[2], 0.75f);
  EXPECT_FLOAT_EQ(width, 1.0f);
  // Text leaves replace mode behind for the background drawn first in the next frame.
  GLint mode = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(mode, GL_REPLACE);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ScenePanelDraw, ADrawingShowsTheAlphaOfTheStepsAndAFadedOutPanelDrawsNothing) {
  ClearTo(1, 1, 1);
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, -1, 1, 2, 1.5f);
  panel->Step(0.1f);
  panel->Draw(kNoHover);
  uint8_t rgb[3];
  scene.ReadPixel(scene.Project(0, 0.25f, 0), rgb);
  // Black at 0.6 × 0.4 over white.
  EXPECT_TRUE(Near(rgb, 194, 194, 194)) << Rgb(rgb);

  panel->SetShown(false);
  panel->Step(0.1f);
  ASSERT_EQ(panel->Alpha(), 0.0f);
  ClearTo(1, 1, 1);
  panel->Draw(kNoHover);
  scene.ReadPixel(scene.Project(0, 0.25f, 0), rgb);
  EXPECT_TRUE(Near(rgb, 255, 255, 255, 0)) << Rgb(rgb);
  scene.ReadPixel(scene.Project(-1, 0.25f, 0), rgb);
  EXPECT_TRUE(Near(rgb, 255, 255, 255, 0)) << "border " << Rgb(rgb);
}

// Picking in windows of several shapes: the drawing and the pick share the stretched
// projection, so what is drawn under the cursor is what is picked.
class ScenePanelPick : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  ScenePanelPick() : scene(GetParam().first, GetParam().second) {}
  void SetUp() override {
    ASSERT_TRUE(scene.ok());
    InitMainMenuPanel(&menu, 0);
    AddMainMenuItems(&menu, nullptr);
    InitSolverBarPanel(&solverBar, 0);
    AddSolverBarItems(&solverBar);
  }
  std::vector<PanelHit> PickScene(WindowPixel at) {
    return scene.Pick(at, [&] {
      DrawNamedBackdrop();
      menu.DrawPickingNames();
      solverBar.DrawPickingNames();
    });
  }
  WindowPixel PanelPoint(const ScenePanel& panel, float dx, float dy) const {
    return scene.Project(panel.OriginX() + dx, panel.OriginY() - dy, 0);
  }

  PanelGlScene scene;
  ScenePanel menu;
  ScenePanel solverBar;
};

// The nearest hit, the earliest among equals, as the view chooses it.
GLuint Nearest(const std::vector<PanelHit>& hits) {
  size_t best = 0;
  for (size_t i = 1; i < hits.size(); ++i)
    if (hits[i].minDepth < hits[best].minDepth) best = i;
  return hits[best].name;
}

TEST_P(ScenePanelPick, EveryMenuAndSolverBarButtonPicksItsIdAtItsCentre) {
  for (ScenePanel* panel : {&menu, &solverBar}) {
    for (int i = 0; i < panel->ButtonCount(); ++i) {
      const PanelButton& b = panel->Button(i);
      SCOPED_TRACE(b.text);
      const auto hits = PickScene(PanelPoint(*panel, b.x + b.width / 2, b.y - b.height / 2));
      ASSERT_EQ(hits.size(), 2u);  // the button and the backdrop behind it
      EXPECT_EQ(Nearest(hits), static_cast<GLuint>(b.id));
    }
  }
}

TEST_P(ScenePanelPick, LabelsLogoAndBackgroundLetThePickThroughToWhatLiesBehind) {
  struct Spot {
    const char* what;
    const ScenePanel* panel;
    float dx, dy;
  };
  const Spot spots[] = {
      {"product name", &menu, 0.3f, 1.05f},
      {"maker's name", &menu, 0.3f, 0.88f},
      {"menu background above the names", &menu, 0.6f, 0.3f},
      {"menu border", &menu, 0.0f, 1.5f},
      {"status label", &solverBar, 0.3f, 0.52f},
      {"solver-bar background", &solverBar, 0.6f, 0.7f},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.what);
    const auto hits = PickScene(PanelPoint(*spot.panel, spot.dx, spot.dy));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].name, kBehindName);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ScenePanelPick,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 576),
                                           std::make_pair(500, 700)),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

TEST_F(ScenePanelDraw, PickingNeedsNoOpacityButStopsOnceFadedOut) {
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, -1, 1, 2, 1.5f);
  panel->AddButton(140, "Generate", 0.25f, 1.35f, 1.5f, 0.161f, false);
  const PanelButton& b = panel->Button(0);
  const WindowPixel centre = ButtonCentre(*panel, b);
  auto pick = [&] { return scene.Pick(centre, [&] { panel->DrawPickingNames(); }); };

  // Opened this frame, still transparent: already pickable.
  auto hits = pick();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].name, 140u);

  // Fading out: still pickable until alpha reaches 0.
  panel->Step(0.05f);
  panel->SetShown(false);
  EXPECT_EQ(pick().size(), 1u);
  panel->Step(0.1f);
  EXPECT_TRUE(pick().empty());
}

TEST_F(ScenePanelDraw, OverlappingButtonsReportTheNewestFirst) {
  // Neighbouring background buttons 0.15 wide, 0.1 apart.
  auto panel = OpaquePanel(0, -0.6f, 1.0f, 2.0f, 1.85f);
  panel->AddButton(221, "1", 0.9f, 1.329f, 0.15f, 0.15f, false);
  panel->AddButton(222, "2", 1.0f, 1.329f, 0.15f, 0.15f, false);
  const WindowPixel overlap = scene.Project(panel->OriginX() + 1.025f,
                                            panel->OriginY() - 1.329f + 0.075f, 0);
  const auto hits = scene.Pick(overlap, [&] { panel->DrawPickingNames(); });
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].name, 222u);
  EXPECT_EQ(hits[1].name, 221u);
  EXPECT_EQ(hits[0].minDepth, hits[1].minDepth);
  EXPECT_EQ(Nearest(hits), 222u);
}

TEST_F(ScenePanelDraw, PermanentPanelsScreenshot) {
  const GLuint font = scene.MakeCodeFont();
  ClearTo(0.3f, 0.45f, 0.6f);
  ScenePanel menu, solverBar;
  InitMainMenuPanel(&menu, font);
  AddMainMenuItems(&menu, nullptr);
  InitSolverBarPanel(&solverBar, font);
  AddSolverBarItems(&solverBar);
  solverBar.SetLabelText(kStatusLabelId, "Normal, asymmetric\nUnique solution exists.\nTime elapsed: 3:07");
  menu.SetButtonSelected(102, true);
  for (int frame = 0; frame < 3; ++frame) {
    ClearTo(0.3f, 0.45f, 0.6f);
    for (ScenePanel* panel : {&menu, &solverBar}) {
      panel->Step(0.1f);
      panel->Draw(110);
    }
  }
  EXPECT_EQ(menu.Alpha(), 1.0f);
  scene.gl.SaveScreenshot("panel_main_menu_and_solver_bar");
  uint8_t hovered[3], normal[3];
  scene.ReadPixel(ButtonCentre(menu, *menu.FindButton(110)), hovered);
  scene.ReadPixel(ButtonCentre(menu, *menu.FindButton(111)), normal);
  EXPECT_GT(hovered[0] - hovered[2], normal[0] - normal[2] + 60)
      << Rgb(hovered) << " vs " << Rgb(normal);
}

// A model whose display list is a unit square in its own x-y plane, untinted, so the
// panel's white at the panel's opacity shows through the lighting.
struct SquareModel {
  SquareModel() {
    model.displayList = glGenLists(1);
    glNewList(model.displayList, GL_COMPILE);
    glNormal3f(0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3f(-0.5f, -0.5f, 0);
    glVertex3f(0.5f, -0.5f, 0);
    glVertex3f(0.5f, 0.5f, 0);
    glVertex3f(-0.5f, 0.5f, 0);
    glEnd();
    glEndList();
  }
  ~SquareModel() { glDeleteLists(model.displayList, 1); }
  Model3ds model;
};

TEST_F(ScenePanelDraw, ModelItemsDrawLitAtTheirOwnSceneTransform) {
  SquareModel square;
  ClearTo(0, 0, 0);
  auto panel = OpaquePanel(0);
  // Placed in scene coordinates behind the panel's plane, scaled to 0.4 and turned 45°
  // about z into a diamond reaching 0.28 from its centre.
  panel->AddModelItem(1, &square.model, 0.5f, 0.0f, -0.5f, 0, 0, 45, 0.4f);
  panel->Draw(kNoHover);
  scene.gl.SaveScreenshot("panel_model_item");

  struct Probe {
    const char* where;
    float dx, dy;
    bool lit;
  };
  const Probe probes[] = {{"centre", 0, 0, true},
                          {"diamond's tip, beyond the unturned square", 0.25f, 0, true},
                          {"unturned square's corner, outside the diamond", 0.18f, 0.18f, false},
                          {"beside it", 0.35f, 0, false}};
  for (const Probe& probe : probes) {
    uint8_t rgb[3];
    scene.ReadPixel(scene.Project(0.5f + probe.dx, probe.dy, -0.5f), rgb);
    EXPECT_EQ(rgb[0] > 60, probe.lit) << probe.where << ": " << Rgb(rgb);
  }
}

// The game's own font image and logo, as the data build makes them beside the program.
struct GameFont {
  explicit GameFont(const std::string& path) {
    TgaImage image;
    if (image.Load(path.c_str()) != kTgaOpened || image.format != GL_RGBA) return;
    glGenTextures(1, &texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  ~GameFont() { glDeleteTextures(1, &texture); }
  GLuint texture = 0;
};

TEST_F(ScenePanelDraw, MenuWithTheGamesFontAndLogoScreenshot) {
  const std::string bin = QUORIX_BIN_DIR;
  GameFont font(bin + "/textures/europe.tga");
  if (font.texture == 0) GTEST_SKIP() << "no font image in " << bin;
  // The logo's own textures are found relative to the working directory, as in the game.
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(bin.c_str()), 0);
  Model3ds logo;
  logo.Load("models/logo.3ds", nullptr);
  ASSERT_EQ(chdir(previous), 0);

  ScenePanel menu, solverBar, page;
  InitMainMenuPanel(&menu, font.texture);
  AddMainMenuItems(&menu, &logo);
  InitSolverBarPanel(&solverBar, font.texture);
  AddSolverBarItems(&solverBar);
  solverBar.SetLabelText(kStatusLabelId, "Normal, asymmetric\nUnique solution exists.\nTime elapsed: 3:07");
  page.Init(font.texture, -0.6f, 1.0f, 2.0f, 1.85f);
  page.AddButton(131, "{ Show hints", 0.28f, 0.4f, 0.7f, 0.159f, true);
  page.AddButton(132, "} Show basic mistakes", 0.28f, 0.55f, 1.272f, 0.159f, false);
  page.AddLabel(0, "Backgrounds", 0.1f, 1.309f, 1, 1, 1, 0.0075f);
  page.AddButton(124, "OK", 0.28f, 1.7f, 1.5f, 0.161f, false);
  for (int frame = 0; frame < 3; ++frame) {
    ClearTo(0.3f, 0.45f, 0.6f);
    for (ScenePanel* panel : {&menu, &solverBar, &page}) {
      panel->Step(0.1f);
      panel->Draw(110);
    }
  }
  scene.gl.SaveScreenshot("panel_game_font_and_logo");
  logo.Release();

  // Glyphs are white ink on a transparent cell: the product name's letters show in its
  // light colour over the dark body.
  uint8_t letter[3];
  bool inkFound = false;
  const PanelLabel& name = menu.Label(1);
  for (int column = 0; column < 6 && !inkFound; ++column)
    for (float dy = 0.2f; dy < 1.0f && !inkFound; dy += 0.1f) {
      const float s = name.size;
      scene.ReadPixel(scene.Project(menu.OriginX() + name.x + (column + 0.5f) * 8 * s,
                                    menu.OriginY() - name.y + dy * 16 * s, 0),
                      letter);
      inkFound = letter[0] > 150;
    }
  EXPECT_TRUE(inkFound);
}

}  // namespace
