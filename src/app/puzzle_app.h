#pragma once
#include "app/main_frame.h"

// The application: one instance per user, one frame window, the idle-driven frame loop.
class CPuzzleApp {
 public:
  CMainFrame* mainFrame = nullptr;  // owned

  ~CPuzzleApp();
  // Takes the single-instance lock "Quorix", builds the frame and view and opens the
  // window. False when another copy runs or no window could be made.
  bool InitInstance();
  // Renders exactly one frame; always wants to be called again.
  bool OnIdle();
  // Until the window closes: hands every waiting event to the frame, of a run of mouse
  // moves only the last (before the event that ends the run), then one idle pass.
  // Then tears the window and the view down, writing nothing.
  void Run();
};
