/*
 * Restores a minimised or maximised window, then asks for the foreground; a null handle does
 * nothing.
 */
#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/window_handle.h"

void PlatformPresentWindow(PlatformWindow* window) {
  HWND hwnd = PlatformWindowHandle(window);
  if (!hwnd) return;
  if (IsIconic(hwnd) || IsZoomed(hwnd)) ShowWindow(hwnd, SW_RESTORE);
  SetForegroundWindow(hwnd);
}
