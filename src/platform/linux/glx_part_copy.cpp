/*
 * Find sets all three fields or leaves them all empty, so Usable's look at the copy pointer also
 * vouches for the display and drawable that Copy passes on.
 */
#include "platform/linux/glx_part_copy.h"

#include <GL/glx.h>

#include <cstring>

namespace {

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

// Matches whole words only: a longer name that merely begins with `name` does not count. A null
// list holds nothing.
bool HasExtension(const char* extensions, const char* name) {
  const size_t length = std::strlen(name);
  for (const char* at = extensions; at && (at = std::strstr(at, name)) != nullptr; at += length)
    if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  return false;
}

}  // namespace

void GlxPartCopy::Find() {
  *this = GlxPartCopy();
  Display* current = glXGetCurrentDisplay();
  const GLXDrawable window = current ? glXGetCurrentDrawable() : 0;
  if (!current || !window) return;
  // Asked first, because glXGetProcAddressARB can return an address for a function that is not
  // supported.
  if (!HasExtension(glXQueryExtensionsString(current, DefaultScreen(current)), "GLX_MESA_copy_sub_buffer")) return;
  copy = reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  if (!copy) return;
  display = current;
  drawable = window;
}

void GlxPartCopy::Copy(int x, int y, int width, int height) const {
  reinterpret_cast<CopySubBuffer>(copy)(static_cast<Display*>(display), GLXDrawable(drawable), x, y, width, height);
}
