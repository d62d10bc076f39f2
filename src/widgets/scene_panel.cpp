#include "widgets/scene_panel.h"

#include <cstring>

#include "assets/model_3ds.h"
#include "widgets/client_arrays.h"
#include "widgets/rounded_rect.h"
#include "widgets/text_cells.h"

namespace {

constexpr float kPanelCornerRadius = 0.1f;
constexpr float kButtonCornerRadius = 0.08f;
constexpr float kFrameMinHeight = 0.16f;  // lower buttons (toggles, digits) have no frame
constexpr float kBackgroundOpacity = 0.6f;
constexpr float kLineWidth = 1.5f;
constexpr float kHoverColour[4] = {1.0f, 0.8f, 0.0f, 0.8f};
constexpr float kSelectedColour[4] = {0.5f, 0.5f, 1.0f, 0.8f};
constexpr int kGlyphColumns = 16;
// Only 15 of a cell's 16 texel columns are sampled, so the neighbouring glyph never bleeds in.
constexpr float kGlyphSampledWidth = 15.0f / 256.0f;
constexpr float kGlyphCellSize = 1.0f / 16.0f;
// Glyph quads gathered before each draw call: a label of any length takes a few calls.
constexpr int kGlyphsPerBatch = 64;

// The groups a panel changes: current colour, enable flags, colour-buffer state (blending),
// the line width of its outlines, and the lighting group for the material: with colour
// tracking on, every colour a panel or text sets becomes the material too. Restoring the
// current colour alone would leave the material in the text's colour, and a piece drawn
// next in the colour from before would keep it, since an unchanged colour is not tracked
// again.
constexpr GLbitfield kPanelAttribs =
    GL_CURRENT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT | GL_LIGHTING_BIT;

void EmitOutline(GLenum mode, float left, float bottom, float right, float top,
                 float radius) {
  OutlinePoint points[kRoundedRectMaxVertices];
  const int count = RoundedRectOutline(left, bottom, right, top, radius, points);
  static_assert(sizeof(OutlinePoint) == 2 * sizeof(GLfloat), "points are packed (x, y) pairs");
  DrawClientArrays(mode, count, 2, &points[0].x, nullptr);
}

// The quads of up to kGlyphsPerBatch glyphs in drawing order, four corners each:
// (x, y, 0) positions and (s, t) texture coordinates.
struct GlyphBatch {
  GLfloat positions[kGlyphsPerBatch * 4 * 3];
  GLfloat texCoords[kGlyphsPerBatch * 4 * 2];
  int glyphs = 0;

  // Writes corner `corner` (0 to 3) of the next glyph.
  void AddCorner(int corner, float x, float y, float s, float t) {
    GLfloat* position = &positions[(glyphs * 4 + corner) * 3];
    position[0] = x;
    position[1] = y;
    position[2] = 0.0f;
    GLfloat* texCoord = &texCoords[(glyphs * 4 + corner) * 2];
    texCoord[0] = s;
    texCoord[1] = t;
  }
  // Adds the glyph quad from (x0, y0) to (x1, y1) showing font cell (s0, t0)-(s1, t1),
  // drawing the batch first when it is full.
  void Add(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1) {
    if (glyphs == kGlyphsPerBatch) Flush();
    AddCorner(0, x0, y0, s0, t0);
    AddCorner(1, x1, y0, s1, t0);
    AddCorner(2, x1, y1, s1, t1);
    AddCorner(3, x0, y1, s0, t1);
    ++glyphs;
  }
  // Draws the gathered quads in the current colour and texture and empties the batch.
  void Flush() {
    if (glyphs > 0) DrawClientArrays(GL_QUADS, glyphs * 4, 3, positions, texCoords);
    glyphs = 0;
  }
};

// Room around what an item covers for its outline's width and the area's rounding.
constexpr float kAreaMargin = 0.02f;

// Whether `text` as DrawText lays it out from (x, y) at `size` meets `area`: glyph cells of
// 8 x 16 sizes, lines going down from the first.
bool TextMeets(const PanelArea& area, const char* text, float x, float y, float size) {
  const TextCells cells = MeasureTextCells(text);
  if (cells.lines == 0) return false;
  return area.Meets(x - kAreaMargin, y - 16.0f * size * float(cells.lines - 1) - kAreaMargin,
                    x + 8.0f * size * float(cells.columns) + kAreaMargin, y + 16.0f * size + kAreaMargin);
}

// The text of a button, centred in it at a size set by its height, as DrawButtons lays it out.
float ButtonTextSize(const PanelButton& button) { return 0.05f * button.height; }
float ButtonTextLeft(const PanelButton& button, float left) {
  return left + (button.width - 8.0f * ButtonTextSize(button) * float(std::strlen(button.text))) / 2.0f;
}
float ButtonTextBottom(const PanelButton& button, float bottom) {
  return bottom + (button.height - 16.0f * ButtonTextSize(button)) / 2.0f;
}

}  // namespace

void CopyPanelText(char* out, size_t size, const char* text) {
  if (size == 0) return;
  size_t n = 0;
  if (text != nullptr) {
    while (n + 1 < size && text[n] != '\0') ++n;
    std::memcpy(out, text, n);
  }
  out[n] = '\0';
}

void ScenePanel::Init(GLuint font, float x, float y, float panelWidth, float panelHeight) {
  fontTexture_ = font;
  originX_ = x;
  originY_ = y;
  width_ = panelWidth;
  height_ = panelHeight;
  Clear();
  alpha_ = 0.0f;
  shown_ = true;
}

bool ScenePanel::AddModelItem(int id, const Model3ds* model, float x, float y, float z,
                              float rotX, float rotY, float rotZ, float scale) {
  if (modelCount_ >= kMaxPanelModels) return false;
  PanelModelItem& item = models_[modelCount_++];
  item.id = id;
  item.model = model;
  item.x = x;
  item.y = y;
  item.z = z;
  item.rotX = rotX;
  item.rotY = rotY;
  item.rotZ = rotZ;
  item.scale = scale;
  return true;
}

bool ScenePanel::AddLabel(int id, const char* text, float x, float y, float red, float green,
                          float blue, float size) {
  if (labelCount_ >= kMaxPanelLabels) return false;
  PanelLabel& label = labels_[labelCount_++];
  label.id = id;
  label.SetText(text);
  label.x = x;
  label.y = y;
  label.red = red;
  label.green = green;
  label.blue = blue;
  label.size = size;
  return true;
}

bool ScenePanel::AddButton(int id, const char* text, float x, float y, float buttonWidth,
                           float buttonHeight, bool selected) {
  if (buttonCount_ >= kMaxPanelButtons) return false;
  PanelButton& button = buttons_[buttonCount_++];
  button.id = id;
  button.SetText(text);
  button.x = x;
  button.y = y;
  button.width = buttonWidth;
  button.height = buttonHeight;
  button.red = 1.0f;
  button.green = 1.0f;
  button.blue = 1.0f;
  button.opacity = 0.6f;
  button.selected = selected;
  return true;
}

void ScenePanel::Clear() {
  modelCount_ = 0;
  labelCount_ = 0;
  buttonCount_ = 0;
}

int ScenePanel::ButtonIndex(int id) const {
  for (int i = buttonCount_ - 1; i >= 0; --i)
    if (buttons_[i].id == id) return i;
  return -1;
}

int ScenePanel::LabelIndex(int id) const {
  for (int i = labelCount_ - 1; i >= 0; --i)
    if (labels_[i].id == id) return i;
  return -1;
}

int ScenePanel::ModelItemIndex(int id) const {
  for (int i = modelCount_ - 1; i >= 0; --i)
    if (models_[i].id == id) return i;
  return -1;
}

const PanelButton* ScenePanel::FindButton(int id) const {
  const int i = ButtonIndex(id);
  return i < 0 ? nullptr : &buttons_[i];
}

const PanelLabel* ScenePanel::FindLabel(int id) const {
  const int i = LabelIndex(id);
  return i < 0 ? nullptr : &labels_[i];
}

const PanelModelItem* ScenePanel::FindModelItem(int id) const {
  const int i = ModelItemIndex(id);
  return i < 0 ? nullptr : &models_[i];
}

bool ScenePanel::SetLabelText(int id, const char* text) {
  const int i = LabelIndex(id);
  if (i < 0) return false;
  labels_[i].SetText(text);
  return true;
}

bool ScenePanel::SetButtonText(int id, const char* text) {
  const int i = ButtonIndex(id);
  if (i < 0) return false;
  buttons_[i].SetText(text);
  return true;
}

bool ScenePanel::SetButtonSelected(int id, bool selected) {
  const int i = ButtonIndex(id);
  if (i < 0) return false;
  buttons_[i].selected = selected;
  return true;
}

bool ScenePanel::SetModelItemTurn(int id, float rotY) {
  const int i = ModelItemIndex(id);
  if (i < 0) return false;
  models_[i].rotY = rotY;
  return true;
}

void ScenePanel::Step(float seconds) { alpha_ = FadedAlpha(alpha_, shown_, seconds); }

void ScenePanel::Draw(int hoveredId, const PanelArea* within) const {
  if (FadedOut()) return;
  glPushAttrib(kPanelAttribs);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  if (!within || within->Meets(originX_ - kAreaMargin, originY_ - height_ - kAreaMargin,
                                originX_ + width_ + kAreaMargin, originY_ + kAreaMargin))
    DrawBody();
  DrawModelItems();
  DrawLabels(within);
  DrawButtons(hoveredId, within);
  glPopAttrib();
}

void ScenePanel::DrawBody() const {
  const float left = originX_, top = originY_;
  const float right = originX_ + width_, bottom = originY_ - height_;
  glColor4f(0.0f, 0.0f, 0.0f, kBackgroundOpacity * alpha_);
  EmitOutline(GL_POLYGON, left, bottom, right, top, kPanelCornerRadius);
  glColor4f(1.0f, 1.0f, 1.0f, alpha_);
  glLineWidth(kLineWidth);
  EmitOutline(GL_LINE_LOOP, left, bottom, right, top, kPanelCornerRadius);
}

void ScenePanel::DrawModelItems() const {
  glEnable(GL_LIGHTING);
  glColor4f(1.0f, 1.0f, 1.0f, alpha_);
  glEnable(GL_DEPTH_TEST);
  for (int i = modelCount_ - 1; i >= 0; --i) {
    const PanelModelItem& item = models_[i];
    if (item.model == nullptr) continue;
    glPushMatrix();
    glTranslatef(item.x, item.y, item.z);
    glRotatef(item.rotX, 1.0f, 0.0f, 0.0f);
    glRotatef(item.rotY, 0.0f, 1.0f, 0.0f);
    glRotatef(item.rotZ, 0.0f, 0.0f, 1.0f);
    glScalef(item.scale, item.scale, item.scale);
    item.model->Draw();
    glPopMatrix();
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
}

void ScenePanel::DrawLabels(const PanelArea* within) const {
  for (int i = labelCount_ - 1; i >= 0; --i) {
    const PanelLabel& label = labels_[i];
    if (within && !TextMeets(*within, label.text, originX_ + label.x, originY_ - label.y, label.size)) continue;
    DrawText(label.text, originX_ + label.x, originY_ - label.y, label.size, label.red,
             label.green, label.blue, alpha_);
  }
}

bool ScenePanel::ButtonMeets(const PanelArea& area, const PanelButton& button) const {
  const float left = originX_ + button.x, bottom = originY_ - button.y;
  return area.Meets(left - kAreaMargin, bottom - kAreaMargin, left + button.width + kAreaMargin,
                    bottom + button.height + kAreaMargin) ||
         TextMeets(area, button.text, ButtonTextLeft(button, left), ButtonTextBottom(button, bottom),
                   ButtonTextSize(button));
}

void ScenePanel::DrawButtons(int hoveredId, const PanelArea* within) const {
  for (int i = buttonCount_ - 1; i >= 0; --i) {
    const PanelButton& button = buttons_[i];
    if (within && !ButtonMeets(*within, button)) continue;
    float colour[4] = {button.red, button.green, button.blue, button.opacity};
    if (button.id == hoveredId)
      std::memcpy(colour, kHoverColour, sizeof colour);
    else if (button.selected)
      std::memcpy(colour, kSelectedColour, sizeof colour);
    const float opacity = colour[3] * alpha_;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glColor4f(colour[0], colour[1], colour[2], opacity);

    const float left = originX_ + button.x, bottom = originY_ - button.y;
    if (button.height >= kFrameMinHeight) {
      glLineWidth(kLineWidth);
      EmitOutline(GL_LINE_LOOP, left, bottom, left + button.width, bottom + button.height,
                  kButtonCornerRadius);
    }
    DrawText(button.text, ButtonTextLeft(button, left), ButtonTextBottom(button, bottom), ButtonTextSize(button),
             colour[0], colour[1], colour[2], opacity);
  }
}

void ScenePanel::DrawPickingNames() const {
  if (FadedOut()) return;
  for (int i = buttonCount_ - 1; i >= 0; --i) {
    const PanelButton& button = buttons_[i];
    const float left = originX_ + button.x, right = left + button.width;
    const float bottom = originY_ - button.y, top = bottom + button.height;
    const GLfloat corners[4 * 2] = {right, top, left, top, left, bottom, right, bottom};
    glPushName(static_cast<GLuint>(button.id));
    DrawClientArrays(GL_POLYGON, 4, 2, corners, nullptr);
    glPopName();
  }
}

void ScenePanel::DrawText(const char* text, float x, float y, float size, float red,
                          float green, float blue, float opacity) const {
  if (text == nullptr) return;
  glPushAttrib(kPanelAttribs);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glColor4f(red, green, blue, opacity);
  GlyphBatch batch;
  const float advance = 8.0f * size, lineHeight = 16.0f * size;
  float cursor = x;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    const unsigned code = *p;
    if (code == '\n') {
      cursor = x;
      y -= lineHeight;
      continue;
    }
    const float next = cursor + advance;
    if (code != ' ') {
      const float s0 = static_cast<float>(code % kGlyphColumns) * kGlyphCellSize;
      const float s1 = s0 + kGlyphSampledWidth;
      const float t1 = 1.0f - static_cast<float>(code / kGlyphColumns) * kGlyphCellSize;
      const float t0 = t1 - kGlyphCellSize;
      batch.Add(cursor, y, next, y + lineHeight, s0, t0, s1, t1);
    }
    cursor = next;
  }
  batch.Flush();
  // The background drawn first in the next frame relies on replace mode being left behind.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glPopAttrib();
}
