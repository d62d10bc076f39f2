// The frames drawn over the kept picture while the panels rest: the kept whole frame, with
// what changed (the logo, the status text, a few pieces) drawn anew within its box.
// Drawing within a box writes there exactly the pixels of the whole frame, sending only
// the pieces whose boxes meet it; outside the boxes nothing changed, so the frame is the
// whole frame.
#include <GL/glu.h>

#include <cmath>
#include <cstring>

#include "scene/board_geometry.h"
#include "scene/puzzle_scene.h"
#include "widgets/permanent_panels.h"
#include "widgets/text_cells.h"

namespace {

// Room around each box for the rounding of the projection and of the pixel centres.
constexpr int kBoxMarginPixels = 2;
const double kRadiansPerDegree = std::acos(-1.0) / 180;

// The current projection, as the scene sets it, of points given in eye coordinates: the
// model-view matrix is the identity between frames.
struct EyeToWindow {
  GLdouble modelview[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  GLdouble projection[16];
  GLint viewport[4];

  EyeToWindow() {
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
  }
  // Widens `box` to hold the window pixel onto which (x, y, z) projects.
  void Add(double x, double y, double z, PixelBox* box) const {
    GLdouble wx, wy, wz;
    gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz);
    const PixelBox point = {int(std::floor(wx)), int(std::floor(wy)), int(std::floor(wx)) + 1,
                            int(std::floor(wy)) + 1};
    *box = box->Union(point);
  }
  // Widens `area` to hold the point of the plane z = 0 that shows at window pixel (x, y).
  void AddOnPanelPlane(double x, double y, PanelArea* area, bool first) const {
    GLdouble nearPoint[3], farPoint[3];
    gluUnProject(x, y, 0, modelview, projection, viewport, &nearPoint[0], &nearPoint[1], &nearPoint[2]);
    gluUnProject(x, y, 1, modelview, projection, viewport, &farPoint[0], &farPoint[1], &farPoint[2]);
    const double t = nearPoint[2] / (nearPoint[2] - farPoint[2]);
    const float px = float(nearPoint[0] + t * (farPoint[0] - nearPoint[0]));
    const float py = float(nearPoint[1] + t * (farPoint[1] - nearPoint[1]));
    if (first) *area = {px, py, px, py};
    area->left = std::fmin(area->left, px);
    area->right = std::fmax(area->right, px);
    area->bottom = std::fmin(area->bottom, py);
    area->top = std::fmax(area->top, py);
  }
  // The rectangle of the panels' plane that `box` shows.
  PanelArea OnPanelPlane(const PixelBox& box) const {
    PanelArea area;
    AddOnPanelPlane(box.x0, box.y0, &area, true);
    AddOnPanelPlane(box.x1, box.y0, &area, false);
    AddOnPanelPlane(box.x0, box.y1, &area, false);
    AddOnPanelPlane(box.x1, box.y1, &area, false);
    return area;
  }
};

// How far from a cell's centre its pencil marks reach, in board units: two lines of five
// glyphs from (-0.67, 0.4), as DrawPencilMarks lays them out, with their shadow.
constexpr float kPencilMarksReach = 1.1f;

// The window pixels that a cell's piece can cover at any angle with its offset, and its
// pencil marks: the cube around the sphere that holds them in the board's frame.
PixelBox CellBox(const ShownPiece& piece, int cell, float pieceRadius, const EyeToWindow& project, int width,
                 int height) {
  const float* offset = piece.offset;
  const double scale = std::fabs(1.0 + offset[2]);
  const double offsetLength = std::sqrt(offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2]);
  // With the animation off a piece is drawn unscaled where it stands, whatever its offset.
  const double reach = std::fmax(std::fmax(scale * (pieceRadius + offsetLength), pieceRadius), kPencilMarksReach);
  float x, y;
  CellCentreInBoard(cell, &x, &y);
  const double cx = kBoardTranslateX + kBoardScale * x, cy = kBoardTranslateY + kBoardScale * y;
  const double cz = kBoardTranslateZ, r = kBoardScale * reach;
  PixelBox box;
  for (int corner = 0; corner < 8; ++corner)
    project.Add(cx + (corner & 1 ? r : -r), cy + (corner & 2 ? r : -r), cz + (corner & 4 ? r : -r), &box);
  return box.Grown(kBoxMarginPixels, width, height);
}

}  // namespace

float ModelRadius(const Model3ds& model) {
  float largest = 0;
  for (const MeshObject& object : model.objects)
    for (size_t i = 0; i + 2 < object.vertices.size(); i += 3) {
      const float* v = &object.vertices[i];
      largest = std::fmax(largest, std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
    }
  return largest;
}

void PuzzleScene::KeepShownFrame(const GameSession& session, const RestFrame& frame) {
  // The text the frame drew; WriteStatusText puts the next one in the label after it.
  const PanelLabel* status = StatusLabel();
  CopyPanelText(shownStatusText_, sizeof shownStatusText_, status ? status->text : "");
  if (!frame.whole) {
    KeepPartFrame(session, frame);
    return;
  }
  for (int cell = 0; cell < 81; ++cell) shownPieces_[cell] = ShownPieceOf(session, cell);
  redrawn_ = RedrawnBoxes();
  if (frame.forgetPicture) restPicture_.Forget();
  if (frame.keepPicture) KeepRestPicture();
}

void PuzzleScene::KeepRestPicture() {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (!restPicture_.Keep(viewport[2], viewport[3], shownStatusText_)) return;
  restPicture_.logoBox = LogoBox(viewport[2], viewport[3]);
  restPicture_.backLogoBox = LogoBoxNow(viewport[2], viewport[3]);
  std::memcpy(restPicture_.pieces, shownPieces_, sizeof restPicture_.pieces);
  // Shown as one part, the frame stays in the back buffer: the next one draws only its
  // boxes over it, with no need of the picture.
  redrawn_ = RedrawnBoxes();
  redrawn_.whole = false;
  redrawn_.Add({0, 0, viewport[2], viewport[3]});
}

RestFrame PuzzleScene::PlanRestFrame(const GameSession& session) const {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int width = viewport[2], height = viewport[3];
  RestFrame frame;
  if (!PanelsAtRest(session)) {
    frame.forgetPicture = true;
    return frame;
  }
  if (!restPicture_.Holds(width, height)) {
    frame.keepPicture = MovingPieces(session) <= kMostPiecesRedrawn;
    return frame;
  }
  const EyeToWindow project;
  for (int cell = 0; cell < 81; ++cell) {
    const ShownPiece piece = ShownPieceOf(session, cell);
    frame.cellBoxes[cell] = CellBox(piece, cell, pieceRadius_, project, width, height);
    if (piece == restPicture_.pieces[cell]) continue;
    if (frame.changedCount == kMostPiecesRedrawn) {
      frame.forgetPicture = true;
      return frame;
    }
    // Where the piece was in the picture and where it is now.
    frame.changedBoxes[frame.changedCount] =
        frame.cellBoxes[cell].Union(CellBox(restPicture_.pieces[cell], cell, pieceRadius_, project, width, height));
    frame.changed[frame.changedCount++] = cell;
  }
  frame.whole = false;
  frame.showPicture = !restPicture_.inBackBuffer;
  // Where the logo is now and where the frame under this one shows it: the last frame's
  // place when the back buffer holds that frame, else anywhere the picture may.
  frame.logoNow = LogoBoxNow(width, height);
  frame.logoBox = frame.logoNow.Union(restPicture_.inBackBuffer ? restPicture_.backLogoBox : restPicture_.logoBox);
  // Its text changes once a second; the picture takes each new one in, so that the frames
  // in between redraw the logo alone.
  const PanelLabel* status = StatusLabel();
  frame.statusChanged = status && std::strcmp(status->text, restPicture_.statusText) != 0;
  if (frame.statusChanged)
    frame.statusBox =
        StatusTextBox(restPicture_.statusText, width, height).Union(StatusTextBox(status->text, width, height));
  return frame;
}

void PuzzleScene::DrawRestFrame(const GameSession& session, const RestFrame& frame) const {
  if (frame.whole) {
    Draw(session);
    return;
  }
  if (frame.showPicture) restPicture_.Show();
  DrawWithin(frame.logoBox, session, frame.cellBoxes);
  for (int i = 0; i < frame.changedCount; ++i) DrawWithin(frame.changedBoxes[i], session, frame.cellBoxes);
  DrawWithin(frame.statusBox, session, frame.cellBoxes);
}

void PuzzleScene::KeepPartFrame(const GameSession& session, const RestFrame& frame) {
  // Each box holds the whole frame's pixels once drawn, whatever the boxes drawn after it
  // (they write the same pixels where they overlap), so the picture takes them in after
  // all of the drawing.
  redrawn_ = RedrawnBoxes();
  redrawn_.whole = false;
  if (!frame.logoBox.Empty()) redrawn_.Add(frame.logoBox);
  restPicture_.backLogoBox = frame.logoNow;
  for (int i = 0; i < frame.changedCount; ++i) {
    const int cell = frame.changed[i];
    if (!frame.changedBoxes[i].Empty()) redrawn_.Add(frame.changedBoxes[i]);
    restPicture_.Take(frame.changedBoxes[i]);
    restPicture_.pieces[cell] = shownPieces_[cell] = ShownPieceOf(session, cell);
  }
  if (!frame.statusChanged) return;
  if (!frame.statusBox.Empty()) redrawn_.Add(frame.statusBox);
  restPicture_.Update(frame.statusBox, shownStatusText_);
}

void PuzzleScene::DrawWithin(const PixelBox& box, const GameSession& session, const PixelBox* cellBoxes) const {
  if (box.Empty()) return;
  const PanelArea area = EyeToWindow().OnPanelPlane(box);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  DrawScene(session, &box, cellBoxes, &area);
  glDisable(GL_SCISSOR_TEST);
}

namespace {

// The logo item's vertices on their way to the window: a vertex v shows at
// place + Rx Ry Rz (scale v), the item turning x, then y, then z, and only the y turn
// changes at rest. Calls `use` with Rz (scale v) of each, as the model's list draws v:
// stood up from the file's z-up axes, -90 degrees about x.
template <typename Use>
void ForEachTurnedLogoVertex(const PanelModelItem& logo, Use use) {
  const double cz = std::cos(logo.rotZ * kRadiansPerDegree), sz = std::sin(logo.rotZ * kRadiansPerDegree);
  for (const MeshObject& object : logo.model->objects)
    for (size_t i = 0; i + 2 < object.vertices.size(); i += 3) {
      const double x = logo.scale * object.vertices[i], y = logo.scale * object.vertices[i + 2];
      const double z = -logo.scale * object.vertices[i + 1];
      use(x * cz - y * sz, x * sz + y * cz, z);
    }
}

// Adds to `box` the window pixel of (x, y, z) of the logo's frame after its y turn.
void AddTiltedLogoPoint(const PanelModelItem& logo, const EyeToWindow& project, double x, double y, double z,
                        PixelBox* box) {
  const double cx = std::cos(logo.rotX * kRadiansPerDegree), sx = std::sin(logo.rotX * kRadiansPerDegree);
  project.Add(logo.x + x, logo.y + y * cx - z * sx, logo.z + y * sx + z * cx, box);
}

}  // namespace

PixelBox PuzzleScene::LogoBox(int width, int height) const {
  const PanelModelItem* logo = Logo();
  if (!logo || !logo->model) return {};
  // Whatever the y turn, the vertices stay within the cylinder about the y axis through the
  // farthest of them, as high as they reach: its box's corners, tilted, project around all.
  double radius = 0, low = 0, high = 0;
  bool first = true;
  ForEachTurnedLogoVertex(*logo, [&](double x, double y, double z) {
    radius = std::fmax(radius, std::sqrt(x * x + z * z));
    low = first ? y : std::fmin(low, y);
    high = first ? y : std::fmax(high, y);
    first = false;
  });
  const EyeToWindow project;
  PixelBox box;
  for (int corner = 0; corner < 8; ++corner)
    AddTiltedLogoPoint(*logo, project, corner & 1 ? radius : -radius, corner & 2 ? high : low,
                       corner & 4 ? radius : -radius, &box);
  return box.Grown(kBoxMarginPixels, width, height);
}

PixelBox PuzzleScene::LogoBoxNow(int width, int height) const {
  const PanelModelItem* logo = Logo();
  if (!logo || !logo->model) return {};
  const double cy = std::cos(logo->rotY * kRadiansPerDegree), sy = std::sin(logo->rotY * kRadiansPerDegree);
  const EyeToWindow project;
  PixelBox box;
  ForEachTurnedLogoVertex(*logo, [&](double x, double y, double z) {
    AddTiltedLogoPoint(*logo, project, x * cy + z * sy, y, -x * sy + z * cy, &box);
  });
  return box.Grown(kBoxMarginPixels, width, height);
}

PixelBox PuzzleScene::StatusTextBox(const char* text, int width, int height) const {
  const PanelLabel* status = StatusLabel();
  if (!status || !text || !text[0]) return {};
  const TextCells cells = MeasureTextCells(text);
  const double left = solverBarPanel_.OriginX() + status->x, baseline = solverBarPanel_.OriginY() - status->y;
  const double right = left + 8.0 * status->size * cells.columns;
  const double top = baseline + 16.0 * status->size, bottom = baseline - 16.0 * status->size * (cells.lines - 1);
  const EyeToWindow project;
  PixelBox box;
  for (double x : {left, right})
    for (double y : {bottom, top}) project.Add(x, y, 0, &box);
  return box.Grown(kBoxMarginPixels, width, height);
}
