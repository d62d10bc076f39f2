#include "app/puzzle_app.h"

#include "app/mouse_move_hold.h"
#include "platform/platform.h"

CPuzzleApp::~CPuzzleApp() { delete mainFrame; }

bool CPuzzleApp::InitInstance() {
  if (!PlatformAcquireInstanceLock("Quorix")) return false;
  mainFrame = new CMainFrame(PlatformProgramDirectory());
  if (mainFrame->Create("Quorix")) return true;
  delete mainFrame;
  mainFrame = nullptr;
  return false;
}

bool CPuzzleApp::OnIdle() {
  mainFrame->view.RenderFrame();
  return true;
}

void CPuzzleApp::Run() {
  PlatformEvent event;
  MouseMoveHold moves;
  for (;;) {
    while (PlatformPollEvent(mainFrame->view.window, &event)) {
      PlatformEvent ready[2];
      int count = moves.Take(event, ready);
      for (int i = 0; i < count; ++i)
        if (!mainFrame->HandleEvent(ready[i])) {
          // The window goes first (the GL context with it), then the frame and its view.
          mainFrame->Destroy();
          delete mainFrame;
          mainFrame = nullptr;
          return;
        }
    }
    if (moves.Release(&event)) mainFrame->HandleEvent(event);
    OnIdle();
  }
}
