#pragma once
#include <cstddef>

#include "platform/platform.h"

// Size of the path buffers built from the program directory, with the terminating zero:
// room for any path the system takes.
constexpr size_t kProgramPathSize = kPlatformPathSize;

// Writes `directory` (ending in '/') followed by `name` into `out` of `size` bytes.
// Returns false, leaving `out` empty, when the whole path does not fit: a cut path could
// name some other file.
bool FormatProgramPath(char* out, size_t size, const char* directory, const char* name);

template <size_t N>
bool FormatProgramPath(char (&out)[N], const char* directory, const char* name) {
  return FormatProgramPath(out, N, directory, name);
}
