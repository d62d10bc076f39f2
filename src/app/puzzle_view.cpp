#include "app/puzzle_view.h"

#include <GL/glu.h>

#include <ctime>

#include "platform/platform.h"
#include "scene/scene_gl_state.h"
#include "input/cell_input.h"
#include "input/command_dispatcher.h"
#include "input/game_step.h"

// The scene is constructed, empty, after the session (member order).
CPuzzleView::CPuzzleView(const char* directory) : session(directory) {
  random.Seed(uint32_t(std::time(nullptr)));
}

void CPuzzleView::OnCreate() {
  SetupSceneGlState();
  OnSize(400, 300);
  glEnable(GL_CULL_FACE);

  scene.LoadContent(session);

  if (session.LoadAutosave()) {
    scene.StartFadeIn();
  } else {
    session.NewPuzzle(random);
    scene.StartFlyIn(random);
  }
}

void CPuzzleView::OnSize(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  ApplySceneProjection();
  glMatrixMode(GL_MODELVIEW);
}

void CPuzzleView::OnMouseMove(int x, int y) {
  const bool moved = x != pointerX || y != pointerY;
  pointerX = x;
  pointerY = y;
  if (moved || !scene.HoverFromKeys()) HoverAt(x, y);
}
void CPuzzleView::HoverAt(int x, int y) { scene.Hover(scene.Pick(x, y, session.Puzzle().board)); }
void CPuzzleView::PickIfKeysSelected(int x, int y) {
  if (scene.HoverFromKeys()) HoverAt(x, y);
}
void CPuzzleView::OnLeftButtonDown(int x, int y) {
  PickIfKeysSelected(x, y);
  PressLeftButton(Play());
}
void CPuzzleView::OnLeftButtonUp(int, int) { ReleaseLeftButton(Play()); }
void CPuzzleView::OnRightButtonDown(int x, int y) {
  PickIfKeysSelected(x, y);
  PressRightButton(Play());
}
void CPuzzleView::OnRightButtonUp(int, int) { ReleaseRightButton(Play()); }
void CPuzzleView::OnKeyDown(PlatformKey key, int modifiers, bool repeat, PlatformNumberRow numberRow) {
  PressKey(Play(), keys, {key, modifiers, repeat, numberRow});
}

void CPuzzleView::RenderFrame(Drawing drawing) {
  const float frameSeconds = scene.AdvanceFrameClock(PlatformMilliseconds());
  StepGame(Play(), frameSeconds);
  ApplyWaitingKeys(Play(), keys);
  // Planned before the panels' fades: a panel that starts to move in this frame has the
  // frame drawn whole. The fades come after the keys, so that a page one of them opens
  // shows its first fade in this frame.
  const RestFrame frame = drawing == Drawing::AtRest ? scene.PlanRestFrame(session) : RestFrame();
  scene.FadePanels(frameSeconds);
  scene.DrawRestFrame(session, frame);
  scene.KeepShownFrame(session, frame);
  scene.WriteStatusText(session);
  glFinish();
}

void CPuzzleView::CatchUp(uint32_t untilMilliseconds, uint32_t periodMilliseconds) {
  // One step per frame, as the frames would have taken them: the clock and the logo's angle
  // are sums of the steps, and other steps would round them otherwise.
  const FrameClock& clock = scene.Clock();
  while (int32_t(untilMilliseconds - clock.previousMilliseconds) >= int32_t(periodMilliseconds))
    StepGame(Play(), scene.AdvanceFrameClock(clock.previousMilliseconds + periodMilliseconds));
  scene.WriteStatusText(session);
}
