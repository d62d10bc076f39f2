#include "puzzle_view.h"

#include <GL/glu.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "random_source.h"

CPuzzleView::CPuzzleView(const char* directory) {
  // The puzzle record and its solver's matrix are built by now (member order).
  ProgramRandom().Seed(uint32_t(std::time(nullptr)));
  ConstructSceneContent();
  // A directory cut short would point somewhere else; an empty one keeps files beside the
  // current directory instead.
  if (directory && std::strlen(directory) < sizeof programDirectory)
    std::snprintf(programDirectory, sizeof programDirectory, "%s", directory);
  settings.SetDefaults(programDirectory);
  char settingsPath[kProgramPathSize];
  if (ProgramPath(settingsPath, kSettingsFileName)) settings.LoadSettings(settingsPath);
}

CPuzzleView::~CPuzzleView() { FreeSceneContent(); }

void CPuzzleView::OnCreate() {
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glClearColor(0, 0, 0, 0);
  for (GLenum cap : {GL_LINE_SMOOTH, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_COLOR_MATERIAL, GL_LIGHTING,
                     GL_LIGHT0, GL_BLEND})
    glEnable(cap);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Given under the identity model-view matrix, the light stays fixed relative to the eye.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const GLfloat lightPosition[4] = {5, 5, 5, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);

  OnSize(400, 300);
  glEnable(GL_CULL_FACE);

  LoadSceneContent();

  char autosave[kProgramPathSize];
  if (!ProgramPath(autosave, kAutosaveFileName) || !LoadPuzzleFile(puzzle, autosave))
    puzzle.GeneratePuzzle(settings.symmetryType, settings.difficulty);
}

void ApplySceneProjection() {
  gluPerspective(45.0, 4.0 / 3.0, 1.0, 1000.0);
  gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
}

void CPuzzleView::OnSize(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  ApplySceneProjection();
  glMatrixMode(GL_MODELVIEW);
}

void CPuzzleView::OnMouseMove(int x, int y) { PickAt(x, y); }

// Cell input and the menu commands act on the picking result when these arrive; until
// they are built, presses and releases change nothing.
void CPuzzleView::OnLeftButtonDown(int, int) {}
void CPuzzleView::OnLeftButtonUp(int, int) {}
void CPuzzleView::OnRightButtonDown(int, int) {}
void CPuzzleView::OnRightButtonUp(int, int) {}
