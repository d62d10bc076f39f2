#include "app/main_frame.h"

#include "platform/platform.h"

CMainFrame::~CMainFrame() { Destroy(); }

bool CMainFrame::Create(const char* title) {
  view.window = PlatformCreateWindow(title, 0, 0);
  if (!view.window) return false;
  view.OnCreate();
  int width, height;
  PlatformGetClientSize(view.window, &width, &height);
  view.OnSize(width, height);
  return true;
}

bool CMainFrame::HandleEvent(const PlatformEvent& event) {
  switch (event.type) {
    case PlatformEventType::MouseMove: view.OnMouseMove(event.x, event.y); break;
    case PlatformEventType::LeftDown: view.OnLeftButtonDown(event.x, event.y); break;
    case PlatformEventType::LeftUp: view.OnLeftButtonUp(event.x, event.y); break;
    case PlatformEventType::RightDown: view.OnRightButtonDown(event.x, event.y); break;
    case PlatformEventType::RightUp: view.OnRightButtonUp(event.x, event.y); break;
    case PlatformEventType::KeyDown: view.OnKeyDown(event.key, event.modifiers, event.repeat); break;
    case PlatformEventType::Resized: view.OnSize(event.width, event.height); break;
    case PlatformEventType::CloseRequested: return false;
  }
  return true;
}

void CMainFrame::Destroy() {
  PlatformDestroyWindow(view.window);
  view.window = nullptr;
}
