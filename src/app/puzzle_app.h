#pragma once
#include "app/main_frame.h"

// The application: one instance per user, one frame window, the frame loop.
class CPuzzleApp {
 public:
  CMainFrame* mainFrame = nullptr;  // owned

  ~CPuzzleApp();
  // Takes the single-instance lock "Quorix", builds the frame and view and opens the
  // window. False when another copy runs or no window could be made.
  bool InitInstance();
  // Runs the frame loop (FrameLoop) until the window is asked to close, then tears the
  // window and the view down, writing nothing.
  void Run();
};
