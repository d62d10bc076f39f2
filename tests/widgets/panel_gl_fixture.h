#pragma once
#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "gl_test_context.h"

// A window-sized pixel position, top row 0, as a mouse reports it.
struct WindowPixel {
  int x, y;
};

// One selection-mode hit with its single name.
struct PanelHit {
  GLuint minDepth;
  GLuint name;
};

// A real GL context in the state the game's view sets up: blending, lighting, depth test,
// back-face culling, the fixed camera at (0, 0, 5) with a 45° field of view at 4:3, and an
// identity model-view matrix.
struct PanelGlScene {
  explicit PanelGlScene(int width = 640, int height = 480);
  ~PanelGlScene();

  bool ok() const { return gl.ok(); }
  // Sets the viewport and the camera for a window of the context's size.
  void ApplyCamera() const;
  // Where the scene point (x, y, z) lands in the window.
  WindowPixel Project(float x, float y, float z) const;
  // The RGB of a window pixel in the back buffer.
  void ReadPixel(WindowPixel at, uint8_t rgb[3]) const;
  // Runs `drawNamed` in selection mode with a 3 × 3 pick region at `at` and returns the
  // hits in the order GL wrote them.
  template <typename DrawNamed>
  std::vector<PanelHit> Pick(WindowPixel at, DrawNamed drawNamed) const {
    BeginPick(at);
    drawNamed();
    return EndPick();
  }
  // A texture whose glyph cell of code k is filled with the colour (k, 255 − k, 128),
  // opaque, so a drawn pixel tells which cell it was sampled from.
  GLuint MakeCodeFont();

  GlTestContext gl;
  GLuint selection[2048] = {};
  std::vector<GLuint> textures;

 private:
  void BeginPick(WindowPixel at) const;
  std::vector<PanelHit> EndPick() const;
};

// The glyph code a pixel drawn from the code font in white shows.
inline int CodeOfPixel(const uint8_t rgb[3]) { return rgb[0]; }
