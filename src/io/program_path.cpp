/*
 * Joins a directory and a file name in the caller's buffer, whole or not at all.
 */
#include "io/program_path.h"

#include <cstring>

bool FormatProgramPath(char* out, size_t size, const char* directory, const char* name) {
  if (size == 0) return false;
  out[0] = '\0';
  if (!directory || !name) return false;
  size_t directoryLength = std::strlen(directory);
  size_t nameLength = std::strlen(name);
  // The first test keeps the subtraction from wrapping, and >= reserves the terminating zero: a
  // size of 10 takes 9 characters.
  if (directoryLength >= size || nameLength >= size - directoryLength) return false;
  std::memcpy(out, directory, directoryLength);
  std::memcpy(out + directoryLength, name, nameLength + 1);
  return true;
}
