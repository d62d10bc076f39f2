#pragma once
#include <GL/gl.h>

#include <cstddef>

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
// walk over them, drawing, picking and the Find operations, goes newest first, from the
// last index down. The panel owns its items but neither the models they show nor the
// font texture. Drawing and picking allocate nothing.
struct ScenePanel {
  PanelModelItem models[kMaxPanelModels];
  int modelCount = 0;
  PanelLabel labels[kMaxPanelLabels];
  int labelCount = 0;
  PanelButton buttons[kMaxPanelButtons];
  int buttonCount = 0;
  float originX = 0, originY = 0;  // top-left corner
  float width = 0, height = 0;     // extent to the right and downward
  float alpha = 0;                 // current opacity, 0 to 1
  bool visible = true;             // fade target: in while true, out while false
  GLuint fontTexture = 0;          // 16 × 16 glyph cells; not owned

  // Sets geometry and font texture, empties the items, alpha 0 and visible: the panel
  // fades in from its first frame.
  void Init(GLuint font, float x, float y, float panelWidth, float panelHeight);
  // Each Add returns false, adding nothing, when that kind of item is full. Texts are
  // copied bounded, cut at 511 (labels) or 255 (buttons) characters.
  bool AddModelItem(int id, const Model3ds* model, float x, float y, float z, float rotX,
                    float rotY, float rotZ, float scale);
  bool AddLabel(int id, const char* text, float x, float y, float red, float green, float blue,
                float size);
  // Adds a button in the normal colour, white at opacity 0.6.
  bool AddButton(int id, const char* text, float x, float y, float buttonWidth,
                 float buttonHeight, bool selected);
  // The newest item with `id`, or null; the pointer stays valid until Clear or Init.
  PanelButton* FindButton(int id);
  PanelLabel* FindLabel(int id);
  PanelModelItem* FindModelItem(int id);
  // Empties the three item arrays; geometry, alpha and visible stay.
  void Clear();
  // Moves alpha by `step` towards 1 while visible, towards 0 while not, within [0, 1].
  void Fade(float step);
  // Whether Fade would leave alpha as it is, whatever the step: opaque and visible, or
  // transparent and not (it is then not drawn at all).
  bool FadeAtRest() const { return visible ? alpha == 1.0f : alpha <= 0.0f; }
  // Draws the panel after advancing its fade by `fadeStep`; the button whose id equals
  // `hoveredId` glows. With `picking` on (selection mode, name stack initialised) it only
  // emits each button's rectangle under the button's id as its name, with no fade step.
  // Restores the current colour, enable flags, blending, line width and the lighting state
  // with the material that colour tracking changes; texts leave the texture environment
  // in replace mode, which the next frame's background relies on.
  // With `within`, only the body, labels and buttons that meet it are sent (the models
  // always are), for a frame whose pixels outside it are not written.
  void Draw(float fadeStep, bool picking, int hoveredId, const PanelArea* within = nullptr);
  // Draws `text` from the font texture with its first line's bottom-left at scene (x, y, 0);
  // a newline returns to x, 16 × size lower; a space only advances. Restores what Draw
  // restores.
  void DrawText(const char* text, float x, float y, float size, float red, float green,
                float blue, float opacity) const;

  // The steps of Draw, in drawing order.
  void DrawBody() const;
  void DrawModelItems() const;
  void DrawLabels(const PanelArea* within) const;
  void DrawButtons(int hoveredId, const PanelArea* within) const;
  // Whether the button's frame or its text meets `area`.
  bool ButtonMeets(const PanelArea& area, const PanelButton& button) const;
  void DrawPickingNames() const;
};
