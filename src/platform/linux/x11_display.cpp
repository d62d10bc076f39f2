/*
 * Gets the X connection from SDL's window information, and looks desktop resources up through it.
 */
#include "platform/linux/x11_display.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

Display* X11DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads this version first and fails if it is unset.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

const char* X11Resource(SDL_Window* window, const char* program, const char* option) {
  Display* display = X11DisplayOf(window);
  return display ? XGetDefault(display, program, option) : nullptr;
}
