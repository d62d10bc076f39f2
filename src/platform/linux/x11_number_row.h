#pragma once
// Inside the platform layer only: the main row's kind from the X server's keyboard map.
// SDL cannot tell it: its keymap names the main row's keys 1 to 9 as digits on every layout.
#include <SDL.h>

#include "platform/platform.h"

// What the layout that the X server uses now types with the main row's keys 1 to 9 alone,
// asked of the server for `window`; Digits for a window that is not on X (Wayland), or
// when the server does not say.
PlatformNumberRow X11NumberRow(SDL_Window* window);
