#pragma once
#include <GL/gl.h>

#include <cstddef>

#include "widgets/panel_fade.h"

struct Model3ds;

constexpr int kPanelLabelTextSize = 512;   // label texts hold at most 511 characters
constexpr int kPanelButtonTextSize = 256;  // button texts hold at most 255 characters
constexpr int kMaxPanelModels = 4;
constexpr int kMaxPanelLabels = 16;
constexpr int kMaxPanelButtons = 40;

// Copies `text` into `out` of `size` bytes, cut short if need be and always zero-terminated.
// A null text copies as the empty text.
void CopyPanelText(char* out, size_t size, const char* text);

// A 3-D model shown by a panel, placed in absolute scene coordinates.
struct PanelModelItem {
  int id = -1;  // 0 marks the main-menu logo, which the renderer turns
  float x = 0, y = 0, z = 0;
  float rotX = 0, rotY = 0, rotZ = 0;  // degrees, applied x, then y, then z
  float scale = 1;
  const Model3ds* model = nullptr;  // not owned
};

// A text line (or lines, split at newlines) at an offset from the panel's top-left corner;
// y is the bottom edge of the first line.
struct PanelLabel {
  int id = -1;
  float x = 0, y = 0;
  float red = 1, green = 1, blue = 1;
  float size = 0;  // a glyph is 8 × size wide and 16 × size high
  char text[kPanelLabelTextSize] = {};

  // Replaces the text with a bounded copy of `newText`.
  void SetText(const char* newText) { CopyPanelText(text, sizeof text, newText); }
};

// A clickable rectangle with centred text; its id is the command id and the picking name.
// (x, y) is its lower-left corner as an offset from the panel's top-left corner.
struct PanelButton {
  int id = -1;
  float x = 0, y = 0, width = 0, height = 0;
  float red = 1, green = 1, blue = 1, opacity = 0.6f;  // normal colour
  char text[kPanelButtonTextSize] = {};
  bool selected = false;  // drawn in the selection colour

  // Replaces the text with a bounded copy of `newText`.
  void SetText(const char* newText) { CopyPanelText(text, sizeof text, newText); }
};

// A rectangle of the plane z = 0 in scene units, for drawing only what meets it.
struct PanelArea {
  float left = 0, bottom = 0, right = 0, top = 0;

  // Whether the rectangle from (l, b) to (r, t) shares a point with it.
  bool Meets(float l, float b, float r, float t) const { return l <= right && r >= left && b <= top && t >= bottom; }
};

// A translucent rounded panel in the plane z = 0 carrying model items, labels and buttons.
// Items live in fixed arrays in the order they were added (index 0 the oldest); every
// walk over them, drawing, picking and the Find and Set operations, goes newest first,
// from the last index down. The panel owns its items but neither the models they show nor
// the font texture. Time moves the panel only through Step; drawing and picking read it
// and allocate nothing.
class ScenePanel {
 public:
  // ---- Setting up ----
  // Sets geometry and font texture, empties the items, alpha 0 and shown: the panel fades
  // in from its first step.
  void Init(GLuint font, float x, float y, float panelWidth, float panelHeight);
  // Replaces the font texture that texts are drawn from; nothing else changes.
  void SetFontTexture(GLuint font) { fontTexture_ = font; }
  // Each Add returns false, adding nothing, when that kind of item is full. Texts are
  // copied bounded, cut at 511 (labels) or 255 (buttons) characters.
  bool AddModelItem(int id, const Model3ds* model, float x, float y, float z, float rotX,
                    float rotY, float rotZ, float scale);
  bool AddLabel(int id, const char* text, float x, float y, float red, float green, float blue,
                float size);
  // Adds a button in the normal colour, white at opacity 0.6.
  bool AddButton(int id, const char* text, float x, float y, float buttonWidth,
                 float buttonHeight, bool selected);
  // Empties the three item arrays; geometry, alpha and the fade target stay.
  void Clear();

  // ---- Changing items ----
  // Each changes the newest item with `id` alone, and returns false, changing nothing,
  // when there is none. Texts are copied bounded as by the Add operations.
  bool SetLabelText(int id, const char* text);
  bool SetButtonText(int id, const char* text);
  // Whether the button is drawn in the selection colour.
  bool SetButtonSelected(int id, bool selected);
  // The model item's turn about y, in degrees.
  bool SetModelItemTurn(int id, float rotY);

  // ---- The fade ----
  // The fade target: the panel fades in while shown and out while not.
  void SetShown(bool shown) { shown_ = shown; }
  // One step of `seconds`: alpha moves towards the target as FadedAlpha says.
  void Step(float seconds);
  // Whether Step would leave alpha as it is, whatever the step: opaque and shown, or
  // transparent and not (it is then not drawn at all).
  bool FadeAtRest() const { return ::FadeAtRest(alpha_, shown_); }
  float Alpha() const { return alpha_; }
  bool Shown() const { return shown_; }

  // ---- Reading ----
  float OriginX() const { return originX_; }  // top-left corner
  float OriginY() const { return originY_; }
  float Width() const { return width_; }      // extent to the right
  float Height() const { return height_; }    // extent downward
  GLuint FontTexture() const { return fontTexture_; }
  // The items in the order they were added; `index` from 0 to the count less one.
  int ModelItemCount() const { return modelCount_; }
  const PanelModelItem& ModelItem(int index) const { return models_[index]; }
  int LabelCount() const { return labelCount_; }
  const PanelLabel& Label(int index) const { return labels_[index]; }
  int ButtonCount() const { return buttonCount_; }
  const PanelButton& Button(int index) const { return buttons_[index]; }
  // The newest item with `id`, or null; the pointer stays valid until Clear or Init.
  const PanelButton* FindButton(int id) const;
  const PanelLabel* FindLabel(int id) const;
  const PanelModelItem* FindModelItem(int id) const;

  // ---- Drawing ----
  // Draws the panel at its alpha; the button whose id equals `hoveredId` glows. A faded
  // out panel draws nothing. Restores the current colour, enable flags, blending, line
  // width and the lighting state with the material that colour tracking changes; texts
  // leave the texture environment in replace mode, which the next frame's background
  // relies on. With `within`, only the body, labels and buttons that meet it are sent
  // (the models always are), for a frame whose pixels outside it are not written.
  void Draw(int hoveredId, const PanelArea* within = nullptr) const;
  // For a picking pass (selection mode, name stack initialised): emits each button's
  // rectangle under the button's id as its name, at any alpha but nothing once faded out.
  void DrawPickingNames() const;
  // Draws `text` from the font texture with its first line's bottom-left at scene (x, y, 0);
  // a newline returns to x, 16 × size lower; a space only advances. Restores what Draw
  // restores.
  void DrawText(const char* text, float x, float y, float size, float red, float green,
                float blue, float opacity) const;

 private:
  // The index of the newest item with `id`, or -1.
  int ButtonIndex(int id) const;
  int LabelIndex(int id) const;
  int ModelItemIndex(int id) const;
  // Whether the panel is faded out and aimed to stay so: it is then neither drawn nor picked.
  bool FadedOut() const { return !shown_ && alpha_ <= 0.0f; }
  // The steps of Draw, in drawing order.
  void DrawBody() const;
  void DrawModelItems() const;
  void DrawLabels(const PanelArea* within) const;
  void DrawButtons(int hoveredId, const PanelArea* within) const;
  // Whether the button's frame or its text meets `area`.
  bool ButtonMeets(const PanelArea& area, const PanelButton& button) const;

  PanelModelItem models_[kMaxPanelModels];
  int modelCount_ = 0;
  PanelLabel labels_[kMaxPanelLabels];
  int labelCount_ = 0;
  PanelButton buttons_[kMaxPanelButtons];
  int buttonCount_ = 0;
  float originX_ = 0, originY_ = 0;
  float width_ = 0, height_ = 0;
  float alpha_ = 0;      // current opacity, 0 to 1
  bool shown_ = true;    // the fade target
  GLuint fontTexture_ = 0;  // 16 × 16 glyph cells; not owned
};
