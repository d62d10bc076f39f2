#include "puzzle_app.h"

#include "platform.h"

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
  for (;;) {
    while (PlatformPollEvent(mainFrame->view.window, &event))
      if (!mainFrame->HandleEvent(event)) {
        // The window goes first (the GL context with it), then the frame and its view.
        mainFrame->Destroy();
        delete mainFrame;
        mainFrame = nullptr;
        return;
      }
    OnIdle();
  }
}
