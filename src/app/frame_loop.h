#pragma once
#include <cstdint>

#include "app/mouse_move_hold.h"
#include "platform/platform.h"

class CPuzzleView;

// Where the frame loop's events come from and where its frames go: the platform's window in
// the game, a scripted world with a clock of its own in tests. The loop reads the time
// from PlatformMilliseconds.
struct FrameLoopIo {
  void* context;  // passed back to every call
  bool (*pollEvent)(void* context, PlatformEvent* event);                           // as PlatformPollEvent
  bool (*waitEvent)(void* context, int timeoutMilliseconds, PlatformEvent* event);  // as PlatformWaitEvent
  void (*present)(void* context);     // shows the frame just drawn, as PlatformSwapBuffers
  int (*refreshRate)(void* context);  // as PlatformRefreshRate
  // Shows only parts of it, as PlatformShowParts; null where parts are never shown.
  bool (*presentParts)(void* context, const PlatformRect* parts, int count);
};

// The loop's io on the platform's window, which stays the caller's.
FrameLoopIo WindowFrameLoopIo(PlatformWindow* window);

// Longest time between two frames drawn while the scene is at rest: the logo still turns
// smoothly (0.4 degrees a frame) and the clock is shown at most this late.
constexpr uint32_t kQuietFrameMilliseconds = 100;

// The game's frame loop. Each pass hands the waiting events to the view, of a run of mouse
// moves only the last, then draws one frame at the display's rate. When that frame leaves
// the scene at rest and no event came before it, the frames after it would change nothing
// but the clock, the logo's turn and the status text: the loop then waits for an event
// for up to kQuietFrameMilliseconds, steps the frames it did not draw without drawing them,
// and draws the next one when it is due or an event comes. While no event comes and the
// panels rest, a frame redraws only what changed (the logo, a changed status text, a few
// moving pieces) over the last whole frame. Each frame drawn is thus the frame that
// drawing every frame would have shown at that moment.
struct FrameLoop {
  MouseMoveHold moves;
  PlatformEvent wakingEvent{};  // the event that ended the last wait, still to hand on
  bool woken = false;
  bool settled = false;  // the last frame left the panels at rest, with no event before it
  bool resting = false;  // the last frame left the scene at rest, its picture kept

  // One pass; false when an event asked for the window to close (nothing is drawn then).
  bool Pass(CPuzzleView& view, const FrameLoopIo& io);

 private:
  // Shows the frame just drawn: only the boxes it redrew over the last when it drew no more
  // and the system can, else the whole; the picture learns whether the back buffer still
  // holds it.
  void Present(CPuzzleView& view, const FrameLoopIo& io);
  // The next event to hand on: the one that ended the wait, else the next waiting one.
  bool TakeEvent(const FrameLoopIo& io, PlatformEvent* event);
  // While the scene is at rest: waits for an event until the next frame is due, then steps
  // the frames passed over, up to one display frame before now.
  void WaitForQuietFrame(CPuzzleView& view, const FrameLoopIo& io);
};

// Hands one event to the view; false for the close request, whose ending of the loop it
// leaves to the caller.
bool HandleViewEvent(CPuzzleView& view, const PlatformEvent& event);
