#include "app/frame_loop.h"

#include "app/puzzle_view.h"

namespace {

bool PollWindow(void* window, PlatformEvent* event) {
  return PlatformPollEvent(static_cast<PlatformWindow*>(window), event);
}
bool WaitWindow(void* window, int timeoutMilliseconds, PlatformEvent* event) {
  return PlatformWaitEvent(static_cast<PlatformWindow*>(window), timeoutMilliseconds, event);
}
void SwapWindow(void* window) { PlatformSwapBuffers(static_cast<PlatformWindow*>(window)); }
bool ShowWindowParts(void* window, const PlatformRect* parts, int count) {
  return PlatformShowParts(static_cast<PlatformWindow*>(window), parts, count);
}
int WindowRefreshRate(void* window) { return PlatformRefreshRate(static_cast<PlatformWindow*>(window)); }

}  // namespace

FrameLoopIo WindowFrameLoopIo(PlatformWindow* window) {
  return FrameLoopIo{window, PollWindow, WaitWindow, SwapWindow, WindowRefreshRate, ShowWindowParts};
}

bool HandleViewEvent(CPuzzleView& view, const PlatformEvent& event) {
  switch (event.type) {
    case PlatformEventType::MouseMove: view.OnMouseMove(event.x, event.y); break;
    case PlatformEventType::LeftDown: view.OnLeftButtonDown(event.x, event.y); break;
    case PlatformEventType::LeftUp: view.OnLeftButtonUp(event.x, event.y); break;
    case PlatformEventType::RightDown: view.OnRightButtonDown(event.x, event.y); break;
    case PlatformEventType::RightUp: view.OnRightButtonUp(event.x, event.y); break;
    case PlatformEventType::KeyDown: view.OnKeyDown(event.key, event.modifiers, event.repeat, event.numberRow); break;
    case PlatformEventType::Resized: view.OnSize(event.width, event.height); break;
    case PlatformEventType::CloseRequested: view.OnClose(); return false;
  }
  return true;
}

bool FrameLoop::Pass(CPuzzleView& view, const FrameLoopIo& io) {
  bool handled = false;
  PlatformEvent event;
  while (TakeEvent(io, &event)) {
    handled = true;
    PlatformEvent ready[2];
    int count = moves.Take(event, ready);
    for (int i = 0; i < count; ++i)
      if (!HandleViewEvent(view, ready[i])) return false;
  }
  if (moves.Release(&event)) HandleViewEvent(view, event);
  // An event may change what no step shows (a texture, a panel's item): the frame after
  // it is drawn whole, and a new picture kept.
  if (handled) view.scene.ForgetRestPicture();
  const bool drawAtRest = settled && !handled;
  view.RenderFrame(drawAtRest ? CPuzzleView::Drawing::AtRest : CPuzzleView::Drawing::Whole);
  // The frame after an event is drawn at the display's rate even at rest: what the event
  // wrote into the status text shows only from the next frame on.
  settled = !handled && view.scene.PanelsAtRest(view.session);
  resting = settled && view.SceneAtRest();
  if (resting && !drawAtRest) view.KeepRestPicture();
  Present(view, io);
  if (resting) WaitForQuietFrame(view, io);
  return true;
}

void FrameLoop::Present(CPuzzleView& view, const FrameLoopIo& io) {
  const RedrawnBoxes& redrawn = view.scene.Redrawn();
  bool inParts = false;
  if (!redrawn.whole && io.presentParts) {
    PlatformRect parts[RedrawnBoxes::kMost];
    for (int i = 0; i < redrawn.count; ++i) {
      const PixelBox& box = redrawn.boxes[i];
      parts[i] = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    }
    inParts = io.presentParts(io.context, parts, redrawn.count);
  }
  if (!inParts) io.present(io.context);
  view.scene.NoteFrameShown(inParts);
}

bool FrameLoop::TakeEvent(const FrameLoopIo& io, PlatformEvent* event) {
  if (!woken) return io.pollEvent(io.context, event);
  *event = wakingEvent;
  woken = false;
  return true;
}

void FrameLoop::WaitForQuietFrame(CPuzzleView& view, const FrameLoopIo& io) {
  int hz = io.refreshRate(io.context);
  const uint32_t period = 1000u / uint32_t(hz > 0 ? hz : 1);
  // Whole display frames, so that the frames drawn keep to the display's rhythm.
  const uint32_t interval = period >= kQuietFrameMilliseconds ? period : kQuietFrameMilliseconds / period * period;
  const uint32_t due = view.scene.Clock().previousMilliseconds + interval;
  woken = io.waitEvent(io.context, int32_t(due - PlatformMilliseconds()), &wakingEvent);
  // Time past the due frame is a stall (a suspended machine, a starved process): as after
  // any stall, the next frame's capped step covers it, not a catch-up.
  uint32_t now = PlatformMilliseconds();
  if (int32_t(now - due) > 0) now = due;
  view.CatchUp(now - period, period);
}
