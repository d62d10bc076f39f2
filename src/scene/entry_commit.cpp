#include "engine/symmetry_orbits.h"
#include "platform/platform.h"
#include "scene/entry_rules.h"
#include "scene/puzzle_view.h"

namespace {
constexpr int kLastCell = 80;
}  // namespace

void CPuzzleView::CommitCheck(int cell) {
  if (puzzle.pendingDigits[cell] >= 0 && !puzzle.solved) {
    const float* angles = puzzle.pieceAngles[cell];
    if (IsInCommitWindow(angles[0], angles[1], settings.animation != 0)) CommitCell(cell);
  }
  // "Solve" commits dozens of cells in one frame: each pair of fsync'd writes would add
  // to that frame's stall, yet only the last pair's content survives the frame.
  if (cell == kLastCell && commitsUnsaved) WriteCommittedFiles();
}

void CPuzzleView::CommitCell(int cell) {
  puzzle.cellDigits[cell] = puzzle.pendingDigits[cell];
  puzzle.pendingDigits[cell] = -1;
  puzzle.SyncEngineAndSolve();
  // A custom puzzle's stored solution is that of the empty grid, not of the player's board.
  const int32_t* reference =
      settings.symmetryType == kSymmetryCustom ? puzzle.solver.solutionDigits : puzzle.solution;
  puzzle.solved = BoardMatches(puzzle.cellDigits, reference) ? 1 : 0;

  commitsUnsaved = true;
  if (puzzle.solved && !pagePanel) OpenEndOfGamePage();
}

void CPuzzleView::WriteCommittedFiles() {
  commitsUnsaved = false;
  // Failed writes are silent: the game goes on, and the next commit tries again.
  WriteAutosave();
  WriteSettings();
}

void CPuzzleView::WriteAutosave() {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, playerFiles.autosave, kAutosaveFileName) &&
      PlatformCreatePrivateDirectory(playerFiles.autosave))
    SavePuzzleFile(puzzle, path);
}

void CPuzzleView::WriteSettings() {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, playerFiles.settings, kSettingsFileName) &&
      PlatformCreatePrivateDirectory(playerFiles.settings))
    settings.SaveSettings(path);
}
