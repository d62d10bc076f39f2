/*
 * Runs a real view against an offscreen GL context, a private program directory and a hand-driven
 * clock, then reads its frames back for checks. Open comes first: it installs the clock, makes the
 * directory and the context, and has CreateView start the view, as Restart does later over the
 * same files. Frame renders and stores the pixels in `frame`, which PixelAt and Screenshot read,
 * so they show the last Frame and nothing drawn since.
 */
#include "scene_view_fixture.h"

#include <GL/glu.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/platform.h"
#include "png_write.h"
#include "scratch_directory.h"
#include "scene/board_geometry.h"

// Static because FakeClock is handed over as a plain function pointer, with no fixture to read
// from; Open resets it so that no test inherits another's time.
uint32_t SceneViewTest::now = 1000;

namespace {

// A 2 x 2 uncompressed true-colour TGA of one colour.
void WriteSolidTga(const std::string& path, uint8_t r, uint8_t g, uint8_t b) {
  uint8_t file[18 + 12] = {0, 0, 2};
  file[12] = 2;   // width
  file[14] = 2;   // height
  file[16] = 24;  // bits per pixel
  for (int p = 0; p < 4; ++p) {
    // TGA stores each pixel as blue, green, red.
    file[18 + p * 3] = b;
    file[18 + p * 3 + 1] = g;
    file[18 + p * 3 + 2] = r;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(file, 1, sizeof file, f);
  std::fclose(f);
}

// One textured square facing the viewer once the model's z-up turn is applied. Its
// texture slot holds no image, so it shows in the caller's colour.
void MakeStandInPiece(Model3ds* model) {
  model->Release();
  MeshMaterial material;
  std::snprintf(material.textureFile, sizeof material.textureFile, "none.jpg");
  model->materials.push_back(material);
  model->materialCount = 1;
  MeshObject square;
  square.hasTexture = true;
  square.vertexCount = 4;
  square.faceCount = 2;
  // Stored (x, y, z) is drawn at (x, z, -y): these lie in the drawn plane z = 0.
  square.vertices = {-0.7f, 0, -0.7f, 0.7f, 0, -0.7f, 0.7f, 0, 0.7f, -0.7f, 0, 0.7f};
  square.normals = {0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0};
  // Two triangles sharing the diagonal from corner 0 to corner 2, both anticlockwise as drawn:
  // corners 0, 1 and 2 land at (-0.7, -0.7), (0.7, -0.7) and (0.7, 0.7).
  square.faces = {0, 1, 2, 0, 2, 3};
  model->objects.push_back(square);
  model->objectCount = 1;
  model->BuildDisplayList();
}

}  // namespace

bool SceneViewTest::Open(int width, int height, bool realData) {
  now = 1000;
  PlatformOverrideClock(&SceneViewTest::FakeClock);
  std::string scratch = MakeTempDirectory();
  if (scratch.empty()) return false;
  directory = scratch + "/";
  gl = std::make_unique<GlTestContext>(width, height);
  if (!gl->ok()) return false;
  realData_ = realData;
  background_ = ProgramFile("green.tga");
  if (realData) {
    if (!std::filesystem::exists(QUORIX_BIN_DIR "/models/piece1.3ds")) return false;
    background_ = QUORIX_BIN_DIR "/textures/back1.jpg";
  } else {
    WriteSolidTga(background_, 0, 160, 0);
  }
  if (!storedBackground.empty()) background_ = storedBackground;
  CreateView();
  SetPuzzle({});
  return true;
}

void SceneViewTest::Restart() {
  // The old view must be gone first: assigning the new one over it would build that while the old
  // one still lived in the same directory.
  view.reset();
  CreateView();
}

void SceneViewTest::CreateView() {
  view = std::make_unique<CPuzzleView>(directory.c_str());
  // The build's data, whatever the current directory; the files it writes stay in ours.
  if (realData_) view->session.SetUpDataFolder(QUORIX_BIN_DIR "/");
  SettingsRecord settings = view->session.Settings();
  std::snprintf(settings.backgroundPath, sizeof settings.backgroundPath, "%s", background_.c_str());
  view->session.SetUpSettings(settings);
  view->OnCreate();
  view->OnSize(gl->width, gl->height);
  if (!realData_)
    view->scene.RebuildPieceModels(MakeStandInPiece);
}

void SceneViewTest::TearDown() {
  // The view goes before the context, which must still be current for any GL object it frees. The
  // directory may be empty after a failed Open; RemoveTree ignores that.
  view.reset();
  gl.reset();
  PlatformOverrideClock(nullptr);
  RemoveTree(directory);
}

void SceneViewTest::SetPuzzle(const std::vector<int>& emptyCells) {
  PuzzleBoard p = view->session.Puzzle().board;
  for (int cell = 0; cell < 81; ++cell) {
    int row = cell / 9, col = cell % 9;
    // Each row shifts the digits by 3, and each band of three rows by 1 more, so no row, column or
    // box repeats one. Cell 30 is row 3, column 3: (9 + 1 + 3) % 9 + 1 = 5.
    grid[cell] = (row * 3 + row / 3 + col) % 9 + 1;
    p.solution[cell] = grid[cell];
    p.cellDigits[cell] = grid[cell];
    p.givenFlags[cell] = 1;
  }
  for (int cell : emptyCells) {
    p.cellDigits[cell] = 0;
    p.givenFlags[cell] = 0;
  }
  std::memset(p.pencilMarks, 0, sizeof p.pencilMarks);
  PieceAnimation pieces;
  for (auto& colour : pieces.colours) colour[0] = colour[1] = colour[2] = colour[3] = 1;
  view->scene.PlacePieces(pieces);
  p.elapsedSeconds = 0;
  p.solved = 0;
  view->session.PlayBoard(p);
}

void SceneViewTest::Frame(uint32_t milliseconds) {
  // The time moves first so that this frame already sees it.
  now += milliseconds;
  view->RenderFrame();
  frame = gl->ReadRgb();
}

void SceneViewTest::Settle() {
  uint8_t animation = view->session.Settings().animation;
  SetUpSetting(view->session, &SettingsRecord::animation, 0);
  Frame(100);
  SetUpSetting(view->session, &SettingsRecord::animation, animation);
}

void SceneViewTest::Screenshot(const std::string& name) const {
  EXPECT_TRUE(WritePng(std::string(QUORIX_TEST_OUTPUT_DIR) + "/" + name + ".png", gl->width,
                       gl->height, 3, frame.data()));
}

void SceneViewTest::Project(float x, float y, float z, int* px, int* py) const {
  GLdouble modelview[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble wx, wy, wz;
  // gluProject counts y from the bottom, client pixels from the top: in a viewport 300 high, wy =
  // 100 becomes py = 200.
  gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz);
  *px = int(std::lround(wx));
  *py = viewport[3] - int(std::lround(wy));
}

void SceneViewTest::ProjectCell(int cell, int* px, int* py) const {
  float x, y, z;
  CellCentreInScene(cell, &x, &y, &z);
  Project(x, y, z, px, py);
}

std::vector<uint8_t> SceneViewTest::PixelAt(int px, int py) const {
  size_t at = (size_t(py) * size_t(gl->width) + size_t(px)) * 3;
  return {frame[at], frame[at + 1], frame[at + 2]};
}

bool SceneViewTest::FileExists(const char* name) const {
  return std::filesystem::exists(ProgramFile(name));
}

int SceneViewTest::PickAt(int x, int y) {
  const int picked = view->scene.Pick(x, y, view->session.Puzzle().board);
  view->scene.Hover(picked);
  return picked;
}

bool SceneViewTest::Spinning(int cell) const {
  // A spin under way has left 360, so ask before the angle moves; either axis and either direction
  // counts.
  const float* a = view->scene.Pieces().angles[cell];
  return std::fabs(a[0]) == 360 || std::fabs(a[1]) == 360;
}

std::string SceneViewTest::Marks(int cell) const {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (view->session.Puzzle().board.pencilMarks[cell * 9 + d - 1]) s += char('0' + d);
  return s;
}
