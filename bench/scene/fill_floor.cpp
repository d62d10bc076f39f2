// The fill floor of a frame: what a frame costs that only clears the window, covers it with
// one textured quad and shows it, in a window of the game's platform layer, so that the
// game's own frames can be set against it on the same display and processors.
//   fill_floor [SECONDS] [WIDTH] [HEIGHT]
// Prints: fill_floor frames_per_s <f> cpu_ms_per_frame <c> draw_ms <d>
// cpu_ms_per_frame is the processor time of the whole process (all of Mesa's threads) per
// frame; draw_ms the wall time from the clear to the end of glFinish, before the swap.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr int kTextureSize = 1024;  // as large as the game's background picture

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A texture of noise, so that no sampling shortcut applies.
GLuint NoiseTexture() {
  std::vector<unsigned char> pixels(size_t(kTextureSize) * kTextureSize * 3);
  unsigned state = 12345;
  for (unsigned char& p : pixels) p = (unsigned char)((state = state * 214013u + 2531011u) >> 16);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, kTextureSize, kTextureSize, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return texture;
}

void DrawFrame() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glEnd();
  glFinish();
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  const int width = argc > 2 ? std::atoi(argv[2]) : 1024, height = argc > 3 ? std::atoi(argv[3]) : 768;
  PlatformWindow* window = PlatformCreateWindow("Quorix fill floor", width, height);
  if (!window) return 1;
  int drawableWidth, drawableHeight;
  PlatformGetClientSize(window, &drawableWidth, &drawableHeight);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  NoiseTexture();
  // A second to settle: the window mapped, Mesa's threads started.
  using Clock = std::chrono::steady_clock;
  for (const auto until = Clock::now() + std::chrono::seconds(1); Clock::now() < until;) {
    DrawFrame();
    PlatformSwapBuffers(window);
  }
  const auto start = Clock::now();
  const double cpuStart = ProcessCpuSeconds();
  double drawSeconds = 0;
  long frames = 0;
  PlatformEvent event;
  while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
    while (PlatformPollEvent(window, &event)) {
    }
    const auto drawStart = Clock::now();
    DrawFrame();
    drawSeconds += std::chrono::duration<double>(Clock::now() - drawStart).count();
    PlatformSwapBuffers(window);
    ++frames;
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpu = ProcessCpuSeconds() - cpuStart;
  std::printf("fill_floor frames_per_s %.1f cpu_ms_per_frame %.2f draw_ms %.2f\n", frames / wall,
              1000 * cpu / double(frames), 1000 * drawSeconds / double(frames));
  PlatformDestroyWindow(window);
  return 0;
}
