#pragma once
// Inside the platform layer only: what the X server behind an SDL window says beyond SDL.
#include <SDL.h>

// As Xlib declares it, so that callers need not take in Xlib's macros.
typedef struct _XDisplay Display;

// The connection to the X server that shows `window`; null for a null window or one that
// is not on X (Wayland). SDL owns the connection.
Display* X11DisplayOf(SDL_Window* window);

// The value of the X resource `program`.`option` (Xft.dpi, say) that the desktop set on
// the server of `window` (its RESOURCE_MANAGER, as read when SDL connected); null when it
// is not set or the window is not on X. Xlib owns the text.
const char* X11Resource(SDL_Window* window, const char* program, const char* option);
