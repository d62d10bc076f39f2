#include "app/puzzle_app.h"

#include "app/frame_loop.h"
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

void CPuzzleApp::Run() {
  FrameLoop loop;
  const FrameLoopIo io = WindowFrameLoopIo(mainFrame->view.window);
  while (loop.Pass(mainFrame->view, io)) {
  }
  // The window goes first (the GL context with it), then the frame and its view.
  mainFrame->Destroy();
  delete mainFrame;
  mainFrame = nullptr;
}
