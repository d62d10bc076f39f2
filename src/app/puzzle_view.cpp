#include "puzzle_view.h"

#include <GL/glu.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "atomic_file.h"
#include "random_source.h"
#include "scene_gl_state.h"

CPuzzleView::CPuzzleView(const char* directory) {
  // The puzzle record and its solver's matrix are built by now (member order).
  ProgramRandom().Seed(uint32_t(std::time(nullptr)));
  ConstructSceneContent();
  // A directory cut short would point somewhere else; an empty one keeps files beside the
  // current directory instead.
  if (directory && std::strlen(directory) < sizeof programDirectory)
    std::snprintf(programDirectory, sizeof programDirectory, "%s", directory);
  RemoveStaleTemporaryFiles(programDirectory, {kSettingsFileName, kAutosaveFileName});
  settings.SetDefaults(programDirectory);
  char settingsPath[kProgramPathSize];
  if (ProgramPath(settingsPath, kSettingsFileName)) settings.LoadSettings(settingsPath);
}

CPuzzleView::~CPuzzleView() { FreeSceneContent(); }

void CPuzzleView::OnCreate() {
  SetupSceneGlState();
  OnSize(400, 300);
  glEnable(GL_CULL_FACE);

  LoadSceneContent();

  char autosave[kProgramPathSize];
  if (!ProgramPath(autosave, kAutosaveFileName) || !LoadPuzzleFile(puzzle, autosave))
    puzzle.GeneratePuzzle(settings.symmetryType, settings.difficulty);
}

void CPuzzleView::OnSize(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  ApplySceneProjection();
  glMatrixMode(GL_MODELVIEW);
}

void CPuzzleView::OnMouseMove(int x, int y) { PickAt(x, y); }
