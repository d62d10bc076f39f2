#include <cstdio>

#include "platform.h"

// Stand-in until the desktop message box exists: the message goes to standard error.
void PlatformMessageBox(const char* text, const char* caption) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
}
