#include "scene/puzzle_view.h"

#include <GL/glu.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/random_source.h"
#include "io/atomic_file.h"
#include "platform/platform.h"
#include "scene/scene_gl_state.h"

CPuzzleView::CPuzzleView(const char* directory) {
  // The puzzle record and its solver's matrix are built by now (member order).
  ProgramRandom().Seed(uint32_t(std::time(nullptr)));
  ConstructSceneContent();
  // A directory cut short would point somewhere else; with an empty one the game reads
  // its data relative to the current directory and writes no files.
  if (directory && std::strlen(directory) < sizeof programDirectory)
    std::snprintf(programDirectory, sizeof programDirectory, "%s", directory);
  FindFileFolders();
  RemoveLeftoverTemporaryFiles();
  settings.SetDefaults(dataDirectory);
  char settingsPath[kProgramPathSize];
  if (PlayerFilePath(settingsPath, playerFiles.settings, kSettingsFileName)) settings.LoadSettings(settingsPath);
}

void CPuzzleView::FindFileFolders() {
  PlatformFindDataDirectory(programDirectory, dataDirectory, sizeof dataDirectory);
  char config[kPlatformFolderSize];
  char state[kPlatformFolderSize];
  PlatformUserFolderPath(PlatformUserFolder::Config, config, sizeof config);
  PlatformUserFolderPath(PlatformUserFolder::State, state, sizeof state);
  PlayerFileFacts facts;
  facts.programDirectory = programDirectory;
  facts.dataDirectory = dataDirectory;
  facts.programDirectoryWritable = PlatformCanWriteDirectory(programDirectory, LongestPlayerFileName());
  facts.configFolder = config;
  facts.stateFolder = state;
  playerFiles = ChoosePlayerFileFolders(facts);
}

void CPuzzleView::RemoveLeftoverTemporaryFiles() {
  // An unknown folder stays alone: an empty one would mean the current directory.
  if (playerFiles.settings[0]) RemoveStaleTemporaryFiles(playerFiles.settings, {kSettingsFileName});
  if (playerFiles.autosave[0]) RemoveStaleTemporaryFiles(playerFiles.autosave, {kAutosaveFileName});
}

CPuzzleView::~CPuzzleView() { FreeSceneContent(); }

void CPuzzleView::OnCreate() {
  SetupSceneGlState();
  OnSize(400, 300);
  glEnable(GL_CULL_FACE);

  LoadSceneContent();

  char autosave[kProgramPathSize];
  if (!PlayerFilePath(autosave, playerFiles.autosave, kAutosaveFileName) || !LoadPuzzleFile(puzzle, autosave))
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
