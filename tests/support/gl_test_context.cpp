#include "gl_test_context.h"

#include <SDL.h>
#include <GL/gl.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdio>

#include "png_write.h"

#ifndef QUORIX_TEST_OUTPUT_DIR
#define QUORIX_TEST_OUTPUT_DIR "."
#endif

// Keeps every library loaded so far (the GL driver among them) in memory after SDL lets
// go of it, so that LeakSanitizer can still name their frames and the suppressions for
// the system's graphics libraries apply.
static void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) -> int {
        if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

GlTestContext::GlTestContext(int w, int h) : width(w), height(h) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "GlTestContext: %s\n", SDL_GetError());
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    std::fprintf(stderr, "GlTestContext: %s\n", SDL_GetError());
    return;
  }
  context = SDL_GL_CreateContext(static_cast<SDL_Window*>(window));
  if (!context) {
    std::fprintf(stderr, "GlTestContext: %s\n", SDL_GetError());
    return;
  }
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), context);
  PinLoadedLibraries();
  glViewport(0, 0, w, h);
}

GlTestContext::~GlTestContext() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
  // SDL video stays up for the rest of the process: quitting it unloads the GL driver,
  // whose remaining allocations would then show up as leaks no suppression can name.
}

std::vector<uint8_t> GlTestContext::ReadRgb() const {
  std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  size_t stride = size_t(width) * 3;
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + long(stride * size_t(height - 1 - y)), stride,
                topDown.begin() + long(stride * size_t(y)));
  return topDown;
}

bool GlTestContext::SaveScreenshot(const std::string& name) const {
  std::vector<uint8_t> rgb = ReadRgb();
  return WritePng(std::string(QUORIX_TEST_OUTPUT_DIR) + "/" + name + ".png", width, height, 3, rgb.data());
}
