/*
 * Ties the view's window to the frame's life, from creation to destructor.
 */
#include "app/main_frame.h"

#include "platform/platform.h"

CMainFrame::~CMainFrame() { Destroy(); }

bool CMainFrame::Create(const char* title) {
  view.window = PlatformCreateWindow(title, 0, 0);
  if (!view.window) return false;
  view.OnCreate();
  int width, height;
  PlatformGetClientSize(view.window, &width, &height);
  // Replaces the 400 x 300 viewport that OnCreate set.
  view.OnSize(width, height);
  return true;
}

void CMainFrame::Destroy() {
  PlatformDestroyWindow(view.window);
  view.window = nullptr;
}
