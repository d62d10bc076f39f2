#pragma once
#include "app/puzzle_view.h"

// The top-level window "Quorix"; its whole client area is the view, which it owns.
class CMainFrame {
 public:
  CPuzzleView view;

  // Constructs the view (no window yet) with the program directory.
  explicit CMainFrame(const char* programDirectory) : view(programDirectory) {}
  // Closes the window if it is still open.
  ~CMainFrame();
  CMainFrame(const CMainFrame&) = delete;
  CMainFrame& operator=(const CMainFrame&) = delete;

  // Opens the window with its GL context, runs the view's creation and sizes it to the
  // client area. False when no window or context could be made (nothing is shown then).
  bool Create(const char* title);
  // Deletes the GL context (textures and display lists go with it) and closes the window.
  void Destroy();
};
