// Preloaded into the real game (LD_PRELOAD) by the whole-program tests and the frame-rate
// benchmark: counts the frames the game shows by wrapping SDL's buffer swap and the copy of
// parts of a frame to the window (glXCopySubBufferMESA, which the game looks up through
// glXGetProcAddressARB): the copies after one glFinish show one frame. So the count needs
// nothing of the game's own and works on any build of it. After every swap the running count is written over the
// start of the file named by QUORIX_SWAP_COUNT_FILE, which the benchmark reads whenever it
// likes; without the variable nothing is written.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using SwapWindow = void (*)(void*);

SwapWindow RealSwapWindow() {
  static const SwapWindow real = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  return real;
}

int CountFile() {
  static const int fd = [] {
    const char* path = std::getenv("QUORIX_SWAP_COUNT_FILE");
    return path && path[0] ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
  }();
  return fd;
}

unsigned long long g_swaps = 0;
bool g_finishedSinceShown = false;

void CountFrame() {
  ++g_swaps;
  g_finishedSinceShown = false;
  if (CountFile() < 0) return;
  // Fixed width, so a shorter count never leaves digits of a longer one behind.
  char line[32];
  int length = std::snprintf(line, sizeof line, "%20llu\n", g_swaps);
  if (pwrite(CountFile(), line, size_t(length), 0) != length) return;
}

using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer g_realCopySubBuffer = nullptr;

void CountingCopySubBuffer(void* display, unsigned long drawable, int x, int y, int width, int height) {
  g_realCopySubBuffer(display, drawable, x, y, width, height);
  if (g_finishedSinceShown) CountFrame();
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
  RealSwapWindow()(window);
  CountFrame();
}

extern "C" void glFinish() {
  static const auto real = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glFinish"));
  real();
  g_finishedSinceShown = true;
}

using ProcAddress = void (*)();
extern "C" ProcAddress glXGetProcAddressARB(const unsigned char* name) {
  static const auto real = reinterpret_cast<ProcAddress (*)(const unsigned char*)>(dlsym(RTLD_NEXT, "glXGetProcAddressARB"));
  ProcAddress found = real(name);
  if (!found || std::strcmp(reinterpret_cast<const char*>(name), "glXCopySubBufferMESA") != 0) return found;
  g_realCopySubBuffer = reinterpret_cast<CopySubBuffer>(found);
  return reinterpret_cast<ProcAddress>(CountingCopySubBuffer);
}
