#pragma once
// Inside the Win32 side only: the system window behind a PlatformWindow, for the dialogs
// that it owns.
#include <windows.h>

#include "platform/platform.h"

// The window's handle; null for a null window.
HWND PlatformWindowHandle(PlatformWindow* window);
