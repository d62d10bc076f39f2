#pragma once
// Inside the platform layer only: the SDL window behind a PlatformWindow, for the code
// that puts a toolkit's dialog above it.
#include <SDL.h>

#include "platform/platform.h"

// The window's SDL window; null for a null window. The PlatformWindow keeps owning it.
SDL_Window* PlatformSdlWindow(PlatformWindow* window);
