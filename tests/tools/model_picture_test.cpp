// Draws the generated piece and logo models the way the game does and checks the picture:
// the digit texture shows upright, the current colour tints it, the bevels are lit, the
// list leaves blending off. The screenshots land among the test outputs.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/model_3ds.h"
#include "assets/texture_loader.h"
#include "assets/tga_image.h"
#include "gl_test_context.h"
#include "scene/scene_gl_state.h"
#include "widgets/permanent_panels.h"
#include "widgets/scene_panel.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct Rgb {
  float r, g, b;
  float Luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

// The game's camera and fixed state: perspective 45 degrees at 4:3 from (0, 0, 5), one
// positional light, colour material, alpha blending and back-face culling.
void SetUpGameState() {
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  ApplySceneProjection();
  SetupSceneGlState();
  glEnable(GL_CULL_FACE);
}

// Window pixels of a scene point under the current matrices, y from the top.
void Project(float x, float y, float z, int* px, int* py) {
  GLdouble model[16], projection[16], wx, wy, wz;
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
  *px = int(std::lround(wx));
  *py = kHeight - 1 - int(std::lround(wy));
}

struct Screen {
  std::vector<uint8_t> rgb;
  Rgb At(int x, int y) const {
    const uint8_t* p = &rgb[(size_t(y) * kWidth + size_t(x)) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
};

// Pixels in a square of `half` pixels around (cx, cy).
std::vector<Rgb> Region(const Screen& screen, int cx, int cy, int half) {
  std::vector<Rgb> pixels;
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x) pixels.push_back(screen.At(x, y));
  return pixels;
}

class ModelPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    // The logo's textures are found relative to the current directory, as in the game.
    ASSERT_EQ(chdir(QUORIX_BIN_DIR), 0);
    SetUpGameState();
    glClearColor(0, 0, 0.5f, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void TearDown() override {
    for (Model3ds& piece : pieces) piece.Release();
    logo.Release();
  }
  void LoadPiece(int digit, int numberSet) {
    std::string texture = std::string(QUORIX_BIN_DIR) + "/textures/" + std::to_string(digit) + std::to_string(numberSet) + ".jpg";
    pieces[digit].Load("models/piece1.3ds", texture.c_str());
    ASSERT_GT(pieces[digit].objectCount, 0);
  }
  // Draws piece `digit` centred on (x, y) at z = 0, turned about y by `turn` degrees,
  // and returns its centre in window pixels.
  void DrawPiece(int digit, float x, float y, float turn, float r, float g, float b, float a, int* px, int* py) {
    Project(x, y, 0, px, py);
    glPushMatrix();
    glTranslatef(x, y, 0);
    glRotatef(turn, 0, 1, 0);
    glColor4f(r, g, b, a);
    pieces[digit].Draw();
    glPopMatrix();
  }
  GlTestContext gl{kWidth, kHeight};
  Model3ds pieces[10];
  Model3ds logo;
};

// Dark digit strokes and light tile both show on the face: the texture is there.
int DarkCount(const std::vector<Rgb>& pixels) {
  int count = 0;
  for (const Rgb& p : pixels) count += p.Luma() < 0.2f;
  return count;
}

TEST_F(ModelPicture, PieceShowsItsDigitTintedByTheCurrentColour) {
  for (int digit : {0, 7, 8, 5}) LoadPiece(digit, 0);
  struct Case {
    const char* what;
    int digit;
    float x, y, r, g, b, a;
  };
  const Case cases[] = {
      {"white", 7, -1.8f, 1.0f, 1, 1, 1, 1},
      {"red", 8, 0.0f, 1.0f, 1, 0, 0, 1},
      {"half transparent over blue", 5, 1.8f, 1.0f, 1, 1, 1, 0.5f},
      {"blank", 0, -1.8f, -1.0f, 1, 1, 1, 1},
  };
  int px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    DrawPiece(c.digit, c.x, c.y, 0, c.r, c.g, c.b, c.a, &px[i], &py[i]);
  }
  // Turned as in a spin, for the screenshot: the sides, and the back in the edge colour.
  int unused;
  DrawPiece(7, 0, -1, 40, 0.4f, 0.4f, 1, 1, &unused, &unused);
  DrawPiece(8, 1.8f, -1, 150, 1, 1, 1, 1, &unused, &unused);
  Screen screen{gl.ReadRgb()};
  EXPECT_TRUE(gl.SaveScreenshot("tools_piece_digits"));
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    std::vector<Rgb> face = Region(screen, px[i], py[i], 70);
    int dark = DarkCount(face);
    if (c.digit == 0)
      EXPECT_EQ(dark, 0);
    else
      EXPECT_GT(dark, int(face.size()) / 25) << "no digit on the face";
    Rgb corner = screen.At(px[i] - 70, py[i] - 70);  // tile ground, above left of the digit
    if (c.r == 1 && c.g == 0) {
      EXPECT_GT(corner.r, 0.5f);
      EXPECT_LT(corner.g, 0.1f);
      EXPECT_LT(corner.b, 0.1f);
    } else if (c.a < 1) {
      EXPECT_GT(corner.b, 0.35f) << "the blue ground does not show through";
      EXPECT_GT(corner.r, 0.25f);
      EXPECT_LT(corner.r, 0.6f);
    } else {
      EXPECT_GT(corner.Luma(), 0.55f);
      EXPECT_NEAR(corner.r, corner.b, 0.1f);
    }
  }
}

// On screen the 7's bar is at the top and its stem runs down to the left: upright and
// not mirrored.
TEST_F(ModelPicture, PieceDigitReadsUprightAndUnmirrored) {
  LoadPiece(7, 1);
  int px, py;
  DrawPiece(7, 0, 0, 0, 1, 1, 1, 1, &px, &py);
  Screen screen{gl.ReadRgb()};
  int top = kHeight, bottom = -1;
  std::vector<int> inkPerRow(kHeight, 0);
  std::vector<long> xSumPerRow(kHeight, 0);
  const int faceHalf = 85;  // pixels; the shaded lower bevel starts beyond
  for (int y = py - faceHalf; y <= py + faceHalf; ++y)
    for (int x = px - faceHalf; x <= px + faceHalf; ++x)
      if (screen.At(x, y).Luma() < 0.25f) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        ++inkPerRow[size_t(y)];
        xSumPerRow[size_t(y)] += x;
      }
  ASSERT_GT(bottom - top, 80);
  int widest = top;
  for (int y = top; y <= bottom; ++y)
    if (inkPerRow[size_t(y)] > inkPerRow[size_t(widest)]) widest = y;
  EXPECT_LT(widest - top, (bottom - top) / 4) << "the bar is not at the top";
  int lowRow = bottom - (bottom - top) / 8;
  ASSERT_GT(inkPerRow[size_t(lowRow)], 0);
  EXPECT_LT(xSumPerRow[size_t(lowRow)] / inkPerRow[size_t(lowRow)], px) << "the stem ends right of the middle";
}

// The light stands up and to the right: the upper and right bevels catch it, the lower
// and left ones lie in shade, and the flat face is in between.
TEST_F(ModelPicture, PieceBevelsAreLitFromTheLight) {
  LoadPiece(0, 0);
  int px, py;
  DrawPiece(0, 0, 0, 0, 1, 1, 1, 1, &px, &py);
  Screen screen{gl.ReadRgb()};
  EXPECT_TRUE(gl.SaveScreenshot("tools_piece_bevel"));
  int edgeX, edgeY;
  Project(0.72f, 0, 0, &edgeX, &edgeY);  // on the bevel, just inside the side
  const int inset = edgeX - px;
  float right = screen.At(px + inset, py).Luma(), left = screen.At(px - inset, py).Luma();
  float upper = screen.At(px, py - inset).Luma(), lower = screen.At(px, py + inset).Luma();
  float face = screen.At(px, py).Luma();
  EXPECT_GT(right, face + 0.05f);
  EXPECT_GT(upper, face + 0.05f);
  EXPECT_LT(left, face - 0.05f);
  EXPECT_LT(lower, face - 0.05f);
}

// The piece is one textured object: after its list blending is off and the mode is
// decal, texturing stays on, and the caller's colour is still current.
TEST_F(ModelPicture, ListLeavesBlendingOffDecalModeAndTheCallersColour) {
  LoadPiece(3, 0);
  glEnable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  const GLfloat callers[4] = {0.2f, 0.4f, 0.6f, 0.5f};
  glColor4fv(callers);
  pieces[3].Draw();
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLint mode = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(mode, GL_DECAL);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(colour[c], callers[c]);
}

// The logo at its main-menu place and pose: textured gold plate and tinted tiles.
TEST_F(ModelPicture, LogoShowsItsTexturesInTheMenuCorner) {
  logo.Load("models/logo.3ds", nullptr);
  ASSERT_GT(logo.objectCount, 0);
  glPushMatrix();
  glTranslatef(-3.65f, 2.3f, -4);
  glRotatef(-10, 1, 0, 0);
  glRotatef(-15, 0, 1, 0);
  glScalef(0.5f, 0.5f, 0.5f);
  glColor4f(1, 1, 1, 1);
  logo.Draw();
  glPopMatrix();
  Screen screen{gl.ReadRgb()};
  EXPECT_TRUE(gl.SaveScreenshot("tools_logo_menu"));
  int gold = 0, red = 0, blue = 0, dark = 0;
  for (int y = 0; y < kHeight / 2; ++y) {
    for (int x = 0; x < kWidth / 2; ++x) {
      Rgb p = screen.At(x, y);
      gold += p.r > 0.4f && p.g > 0.3f && p.b < p.r - 0.25f;
      red += p.r > 0.5f && p.g < p.r - 0.2f && p.b < p.r - 0.2f && p.b > 0.2f;
      blue += p.b > 0.55f && p.r < p.b - 0.15f && p.g < p.b - 0.1f;
      dark += p.Luma() < 0.15f;
    }
  }
  EXPECT_GT(gold, 500) << "plate texture missing";
  EXPECT_GT(red, 300) << "tile texture missing";
  EXPECT_GT(blue, 300) << "tile texture missing";
  EXPECT_GT(dark, 100) << "no digits on the tiles";
}

// Not a check but a look: the board with one piece per digit, the background, the menu
// panel with the logo and its texts in the font image, as the game composes them.
TEST_F(ModelPicture, ScenePreview) {
  for (int digit = 0; digit <= 9; ++digit) LoadPiece(digit, digit % 2);
  logo.Load("models/logo.3ds", nullptr);
  GLuint background = 0;
  LoadTexture((std::string(QUORIX_BIN_DIR) + "/textures/back1.jpg").c_str(), &background);
  TgaImage fontImage;
  ASSERT_EQ(fontImage.Load("textures/europe.tga"), kTgaOpened);
  GLuint font = 0;
  glGenTextures(1, &font);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, font);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, fontImage.width, fontImage.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               fontImage.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, background);
  glColor3ub(255, 255, 255);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex3f(-6.5f, -4.6f, -6);
  glTexCoord2f(1, 0), glVertex3f(6.5f, -4.6f, -6);
  glTexCoord2f(1, 1), glVertex3f(6.5f, 4.6f, -6);
  glTexCoord2f(0, 1), glVertex3f(-6.5f, 4.6f, -6);
  glEnd();

  glPushMatrix();
  glTranslatef(-2, 3.25f, -4);
  glScalef(0.5f, 0.5f, 0.5f);
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      glPushMatrix();
      glTranslatef(1.6f * col + 0.1f * (col / 3), -(1.6f * row + 0.1f * (row / 3)), 0);
      bool redBox = (row / 3 * 3 + col / 3) % 2 == 0;
      if (row == 4 && col == 4)
        glColor4f(1, 1, 1, 1);  // the hovered piece
      else if (redBox)
        glColor4f(1, 0.4f, 0.4f, 1);
      else
        glColor4f(0.4f, 0.4f, 1, 1);
      pieces[(row * 9 + col) % 10].Draw();
      glPopMatrix();
    }
  }
  glPopMatrix();

  ScenePanel menu;
  InitMainMenuPanel(&menu, font);
  AddMainMenuItems(&menu, &logo);
  menu.Step(1);  // opaque
  menu.Draw(101);
  ScenePanel solverBar;
  InitSolverBarPanel(&solverBar, font);
  AddSolverBarItems(&solverBar);
  ASSERT_TRUE(solverBar.SetLabelText(kStatusLabelId, "Normal, asymmetric\nUnique solution exists.\nTime elapsed: 3:07"));
  solverBar.Step(1);
  solverBar.Draw(-1);
  menu.DrawText("{Animation }Sounds", -0.2f, -1.9f, 0.0062f, 1, 1, 1, 1);
  EXPECT_TRUE(gl.SaveScreenshot("tools_scene_preview"));
  glDeleteTextures(1, &background);
  glDeleteTextures(1, &font);
}

}  // namespace
