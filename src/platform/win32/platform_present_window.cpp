/*
 * Restores a window and requests the foreground.
 */
#include <windows.h>

#include "platform.h"
#include "window_handle.h"

void PlatformPresentWindow(PlatformWindow* window) {
  HWND hwnd = PlatformWindowHandle(window);
  if (!hwnd) return;
  // A maximised window also returns to normal size.
  if (IsIconic(hwnd) || IsZoomed(hwnd)) ShowWindow(hwnd, SW_RESTORE);
  SetForegroundWindow(hwnd);
}
