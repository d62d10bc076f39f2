#pragma once
// Inside the Linux platform layer: the copy of parts of the back buffer to the window
// (GLX_MESA_copy_sub_buffer), kept apart so that Xlib's names stay out of the other files.

struct GlxPartCopy {
  void* display = nullptr;        // the context's X display; null when there is no copy
  unsigned long drawable = 0;     // the window's GLX drawable
  void* copy = nullptr;           // glXCopySubBufferMESA

  // Looks the copy up for the GLX context current now; leaves none under EGL or without the
  // extension.
  void Find();
  bool Usable() const { return copy != nullptr; }
  // Shows the part (x, y, width, height) of the back buffer, GL's way up, on the window.
  void Copy(int x, int y, int width, int height) const;
};
