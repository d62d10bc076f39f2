// Preloaded into the real game (LD_PRELOAD) by the whole-program tests and the frame-rate
// benchmark: counts the frames the game shows by wrapping SDL's buffer swap, so the count
// needs nothing of the game's own and works on any build of it. After every swap the running count is written over the
// start of the file named by QUORIX_SWAP_COUNT_FILE, which the benchmark reads whenever it
// likes; without the variable nothing is written.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
  RealSwapWindow()(window);
  ++g_swaps;
  if (CountFile() < 0) return;
  // Fixed width, so a shorter count never leaves digits of a longer one behind.
  char line[32];
  int length = std::snprintf(line, sizeof line, "%20llu\n", g_swaps);
  if (pwrite(CountFile(), line, size_t(length), 0) != length) return;
}
