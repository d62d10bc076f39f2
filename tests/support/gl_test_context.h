#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A hidden window with a current OpenGL compatibility context, for tests that draw or pick.
// Under SDL's offscreen driver (set by the test registration) it needs no X server.
// Construct it once per test or fixture; it owns the window and the context.
struct GlTestContext {
  GlTestContext(int width = 400, int height = 300);
  ~GlTestContext();
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;

  bool ok() const { return context != nullptr; }
  // The back buffer as RGB rows, top row first (read before swapping).
  std::vector<uint8_t> ReadRgb() const;
  // Reads the back buffer and writes it to QUORIX_TEST_OUTPUT_DIR/<name>.png.
  bool SaveScreenshot(const std::string& name) const;

  int width;
  int height;
  void* window = nullptr;   // SDL_Window*
  void* context = nullptr;  // SDL_GLContext
};
