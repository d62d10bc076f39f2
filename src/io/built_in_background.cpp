/*
 * Maps picture numbers to paths that can be stored, and stored paths back to ones that can be
 * shown. BuiltInBackgroundPath falls back to the bare name when the full path does not fit;
 * BackgroundToShow recognises that name, alone or at the end of a path that is gone, and rebuilds
 * it under the current data folder. Nothing is kept between calls.
 */
#include "io/built_in_background.h"

#include <cstdio>
#include <cstring>

#include "io/program_path.h"

namespace {

constexpr char kFolder[] = "textures";
constexpr char kPrefix[] = "back";
constexpr char kExtension[] = ".jpg";
// "textures/backN.jpg": the folder, a separator, the prefix, one digit, the extension.
constexpr size_t kNameLength = sizeof kFolder - 1 + 1 + sizeof kPrefix - 1 + 1 + sizeof kExtension - 1;
static_assert(kNameLength + 1 == kBuiltInBackgroundNameSize, "the names as the header counts them");

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The number of the built-in picture whose name `path` ends in, else 0. Paths written on
// Windows may use either separator.
int BuiltInBackgroundAtEnd(const char* path) {
  const size_t length = std::strlen(path);
  if (length < kNameLength) return 0;
  const char* name = path + length - kNameLength;
  // The name must start a path component: "old/textures/back2.jpg" gives 2, "mytextures/back2.jpg"
  // gives 0.
  if (name != path && !IsSeparator(name[-1])) return 0;
  const char* p = name;
  if (std::strncmp(p, kFolder, sizeof kFolder - 1) != 0) return 0;
  p += sizeof kFolder - 1;
  if (!IsSeparator(*p++)) return 0;
  if (std::strncmp(p, kPrefix, sizeof kPrefix - 1) != 0) return 0;
  p += sizeof kPrefix - 1;
  // A character below '0' makes this negative and a letter makes it large, so the range check also
  // rejects non-digits.
  const int number = *p++ - '0';
  if (number < 1 || number > kBuiltInBackgroundCount) return 0;
  return std::strcmp(p, kExtension) == 0 ? number : 0;
}

void CopyWhole(const char* text, char* out, size_t size) {
  if (size == 0) return;
  const int written = std::snprintf(out, size, "%s", text);
  // Text that does not fit leaves `out` empty, since a cut path could name another file.
  if (written < 0 || size_t(written) >= size) out[0] = '\0';
}

}  // namespace

bool BuiltInBackgroundName(int number, char* out, size_t size) {
  if (size > 0) out[0] = '\0';
  if (number < 1 || number > kBuiltInBackgroundCount) return false;
  const int length = std::snprintf(out, size, "%s/%s%d%s", kFolder, kPrefix, number, kExtension);
  if (length < 0 || size_t(length) >= size) {
    if (size > 0) out[0] = '\0';
    return false;
  }
  return true;
}

bool BuiltInBackgroundPath(int number, const char* dataDirectory, char* out, size_t size) {
  char name[kBuiltInBackgroundNameSize];
  if (!BuiltInBackgroundName(number, name, sizeof name)) {
    if (size > 0) out[0] = '\0';
    return false;
  }
  if (!FormatProgramPath(out, size, dataDirectory, name)) CopyWhole(name, out, size);
  return true;
}

void BackgroundToShow(const char* stored, bool storedExists, const char* dataDirectory, char* out, size_t size) {
  const char* path = stored ? stored : "";
  // A name alone could otherwise be found relative to the current directory.
  const bool nameAlone = std::strlen(path) == kNameLength;
  // Another path of the same length also counts as a name alone, but the parser returns 0 for it
  // and it is copied unchanged.
  const int number = storedExists && !nameAlone ? 0 : BuiltInBackgroundAtEnd(path);
  char name[kBuiltInBackgroundNameSize];
  // If the rebuilt path does not fit, control falls through to copying the stored one.
  if (number > 0 && BuiltInBackgroundName(number, name, sizeof name) &&
      FormatProgramPath(out, size, dataDirectory, name))
    return;
  CopyWhole(path, out, size);
}
