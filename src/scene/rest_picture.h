#pragma once
#include <GL/gl.h>

#include "ui/panels/scene_panel.h"

// A rectangle of window pixels, GL's way up: columns x0 to x1 - 1, rows y0 to y1 - 1 from
// the bottom. Empty when x1 <= x0 or y1 <= y0.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  // The smallest box holding both.
  PixelBox Union(const PixelBox& other) const;
  // This box grown by `pixels` on every side and cut to a `width` x `height` window.
  PixelBox Grown(int pixels, int width, int height) const;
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
  // Copies `box` of the back buffer, just redrawn with `shownStatusText`, into the picture.
  void Update(const PixelBox& box, const char* shownStatusText);
  // Holds no picture from now on; the texture stays for the next.
  void Forget() { width = height = 0; }
  // Deletes the texture; with no context current it went with the context already.
  void Release();
};
