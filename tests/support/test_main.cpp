#include <gtest/gtest.h>

#include <cstdlib>

#ifndef QUORIX_SOURCE_DIR
#define QUORIX_SOURCE_DIR "."
#endif

#ifndef QUORIX_TEST_SHADER_CACHE_DIR
#define QUORIX_TEST_SHADER_CACHE_DIR "test-shader-cache"
#endif

#define QUORIX_LSAN_OPTIONS "suppressions=" QUORIX_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0"

#if defined(__SANITIZE_ADDRESS__)
#define QUORIX_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORIX_LEAK_CHECKED 1
#endif
#endif

// Leak checking reads its options before main runs; this hook hands it the suppressions of
// leaks inside the system's GL and windowing libraries, which are theirs, not ours.
extern "C" const char* __lsan_default_options() { return QUORIX_LSAN_OPTIONS; }

// Every test runs without a display or a sound card: SDL's offscreen video driver gives a
// real Mesa context, the dummy audio driver swallows sounds. Mesa's shader cache lies in
// the build tree, so tests leave the user's cache alone; it spares each test process
// compiling the same shaders again, which was half of a drawing case's time. Under the
// leak checker the cache stays off: its writer thread, which Mesa tears down at exit,
// crashes the checker's thread walk when a write is still pending.
// Variables set by the caller win, and child processes that a test starts inherit them.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef QUORIX_LEAK_CHECKED
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#else
  setenv("MESA_SHADER_CACHE_DIR", QUORIX_TEST_SHADER_CACHE_DIR, 0);
#endif
  setenv("LSAN_OPTIONS", QUORIX_LSAN_OPTIONS, 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
