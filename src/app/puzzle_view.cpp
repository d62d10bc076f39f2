#include "scene/puzzle_view.h"

#include <GL/glu.h>

#include <ctime>

#include "scene/scene_gl_state.h"

CPuzzleView::CPuzzleView(const char* directory) : session(directory) {
  random.Seed(uint32_t(std::time(nullptr)));
  ConstructSceneContent();
}

CPuzzleView::~CPuzzleView() { FreeSceneContent(); }

void CPuzzleView::OnCreate() {
  SetupSceneGlState();
  OnSize(400, 300);
  glEnable(GL_CULL_FACE);

  LoadSceneContent();

  if (session.LoadAutosave()) {
    pieces.StartFadeIn();
  } else {
    session.NewPuzzle(random);
    pieces.StartFlyIn(random);
  }
}

void CPuzzleView::OnSize(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  ApplySceneProjection();
  glMatrixMode(GL_MODELVIEW);
}

void CPuzzleView::OnMouseMove(int x, int y) { PickAt(x, y); }
