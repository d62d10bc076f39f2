#pragma once
#include <GL/gl.h>

#include <cstdint>

#include "widgets/scene_panel.h"

// A rectangle of window pixels, GL's way up: columns x0 to x1 - 1, rows y0 to y1 - 1 from
// the bottom. Empty when x1 <= x0 or y1 <= y0.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  // The smallest box holding both.
  PixelBox Union(const PixelBox& other) const;
  // Whether the two share a pixel.
  bool Meets(const PixelBox& other) const;
  // This box grown by `pixels` on every side and cut to a `width` x `height` window.
  PixelBox Grown(int pixels, int width, int height) const;
};

struct Model3ds;

// The largest distance of a vertex of `model` from its origin, about which every turn and
// scale of the model happens.
float ModelRadius(const Model3ds& model);

// All that the drawing of one cell reads: its piece's colour, offset and angles, the digit
// it shows and its pencil marks.
struct ShownPiece {
  float colour[4] = {};
  float offset[3] = {};
  float angles[3] = {};
  int32_t digit = 0;
  uint8_t pencilMarks[9] = {};
};
// Whether the two draw the same pixels: every field equal.
bool operator==(const ShownPiece& a, const ShownPiece& b);
inline bool operator!=(const ShownPiece& a, const ShownPiece& b) { return !(a == b); }

// More pieces changed than this and a frame is drawn whole: their boxes would cover much of
// the board, each with the background and the panels sent again.
constexpr int kMostPiecesRedrawn = 6;

// What the last frame drew: the whole window, or only these boxes over the one before (the
// logo, the status text and the pieces that changed, at most one box each).
struct RedrawnBoxes {
  static constexpr int kMost = kMostPiecesRedrawn + 2;
  bool whole = true;
  int count = 0;
  PixelBox boxes[kMost];

  // Counts `box` in; a full list makes the frame count as whole.
  void Add(const PixelBox& box) {
    if (count < kMost)
      boxes[count++] = box;
    else
      whole = true;
  }
};

// The last whole frame the scene drew at rest, kept in a texture of the GL context current
// when it was made, so that the frames after it need redraw only what changes at rest: the
// logo and the status text. It owns the texture; Release deletes it.
struct RestPicture {
  GLuint texture = 0;
  int textureWidth = 0, textureHeight = 0;  // as allocated, at least the picture's size
  int width = 0, height = 0;                // the window the picture holds; 0 while none
  char statusText[kPanelLabelTextSize] = {};  // the status text the picture shows
  PixelBox logoBox;                           // where the logo can be at any angle
  PixelBox backLogoBox;  // where the last frame drawn over the picture showed the logo
  ShownPiece pieces[81];                      // the cells as the picture shows them
  // The back buffer still holds the last frame drawn over the picture, which was shown in
  // parts: the next such frame needs only its own boxes drawn.
  bool inBackBuffer = false;

  // Copies the back buffer's `windowWidth` x `windowHeight` pixels, just drawn with
  // `shownStatusText` in the solver bar. False, holding no picture, when the context has
  // no texture that large or cannot make one.
  bool Keep(int windowWidth, int windowHeight, const char* shownStatusText);
  // Whether it holds a picture of a `windowWidth` x `windowHeight` window.
  bool Holds(int windowWidth, int windowHeight) const {
    return width > 0 && width == windowWidth && height == windowHeight;
  }
  // Draws the picture over the whole window, pixel for pixel; leaves the matrices and the
  // state as it found them.
  void Show() const;
  // Copies `box` of the back buffer, just redrawn, into the picture.
  void Take(const PixelBox& box);
  // Take, for a box just redrawn with `shownStatusText` in the solver bar.
  void Update(const PixelBox& box, const char* shownStatusText);
  // Holds no picture from now on; the texture stays for the next.
  void Forget() {
    width = height = 0;
    inBackBuffer = false;
  }
  // Deletes the texture; with no context current it went with the context already.
  void Release();
};
