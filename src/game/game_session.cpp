#include "game/game_session.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/symmetry_orbits.h"
#include "game/puzzle_command_rules.h"
#include "io/atomic_file.h"
#include "io/puzzle_file.h"
#include "platform/platform.h"

namespace {

// The path of the file `name` in `folder`, one of the player-file folders; false, leaving
// it empty, when the folder is unknown or the path does not fit.
bool PlayerFilePath(char (&out)[kProgramPathSize], const char* folder, const char* name) {
  out[0] = '\0';
  return folder[0] != '\0' && FormatProgramPath(out, folder, name);
}

bool IsCell(int cell) { return cell >= 0 && cell < 81; }
bool IsDigit(int digit) { return digit >= 1 && digit <= 9; }

// The solved test: every cell shows the reference digit.
bool BoardMatches(const int32_t cellDigits[81], const int32_t reference[81]) {
  return std::equal(cellDigits, cellDigits + 81, reference);
}

}  // namespace

GameSession::GameSession(const char* directory) {
  // The puzzle record and its solver's matrix are built by now (member order).
  ForgetPendingDigits();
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

void GameSession::FindFileFolders() {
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

void GameSession::RemoveLeftoverTemporaryFiles() {
  // An unknown folder stays alone: an empty one would mean the current directory.
  if (playerFiles.settings[0]) RemoveStaleTemporaryFiles(playerFiles.settings, {kSettingsFileName});
  if (playerFiles.autosave[0]) RemoveStaleTemporaryFiles(playerFiles.autosave, {kAutosaveFileName});
}

void GameSession::ForgetPendingDigits() { std::fill(std::begin(pendingDigits), std::end(pendingDigits), -1); }

void GameSession::NewPuzzle(RandomSource& random) {
  puzzle.GeneratePuzzle(settings.symmetryType, settings.difficulty, random);
  ForgetPendingDigits();
}

bool GameSession::LoadPuzzle(const char* path) {
  if (!LoadPuzzleFile(puzzle.board, path)) return false;
  ForgetPendingDigits();
  Recount();
  return true;
}

bool GameSession::LoadAutosave() {
  char path[kProgramPathSize];
  return PlayerFilePath(path, playerFiles.autosave, kAutosaveFileName) && LoadPuzzle(path);
}

bool GameSession::SavePuzzle(const char* path) const { return SavePuzzleFile(puzzle.board, path); }

void GameSession::AdvanceClock(float seconds) {
  if (!puzzle.board.solved) puzzle.board.elapsedSeconds += seconds;
}

bool GameSession::ChooseDigit(int cell, int digit) {
  if (!IsCell(cell) || !IsDigit(digit)) return false;
  pendingDigits[cell] = digit;
  std::memset(&puzzle.board.pencilMarks[cell * 9], 0, 9);
  return true;
}

bool GameSession::MoveShownDigitToMarks(int cell) {
  if (!IsCell(cell)) return false;
  const int shown = puzzle.board.cellDigits[cell];
  if (!IsDigit(shown)) return false;
  puzzle.board.pencilMarks[cell * 9 + shown - 1] = 1;
  pendingDigits[cell] = 0;
  return true;
}

void GameSession::ToggleMark(int cell, int digit) {
  if (!IsCell(cell) || !IsDigit(digit)) return;
  uint8_t& mark = puzzle.board.pencilMarks[cell * 9 + digit - 1];
  mark = !mark;
}

void GameSession::AutoFill() { AutoFillMarks(puzzle.board.cellDigits, puzzle.board.pencilMarks); }

bool GameSession::PlanSolve(bool spins[81]) {
  const PuzzleBoard& board = puzzle.board;
  return ::PlanSolve(board.cellDigits, board.givenFlags, puzzle.solver, board.solved != 0, pendingDigits, spins);
}

bool GameSession::CommitCell(int cell) {
  PuzzleBoard& board = puzzle.board;
  board.cellDigits[cell] = pendingDigits[cell];
  pendingDigits[cell] = -1;
  Recount();
  // A custom puzzle's stored solution is that of the empty grid, not of the player's board.
  const int32_t* reference =
      settings.symmetryType == kSymmetryCustom ? puzzle.solver.solutionDigits : board.solution;
  board.solved = BoardMatches(board.cellDigits, reference) ? 1 : 0;
  commitsUnsaved = true;
  return board.solved != 0;
}

void GameSession::WriteFilesOfCommits() {
  // "Solve" commits dozens of cells in one frame: each pair of fsync'd writes would add
  // to that frame's stall, yet only the last pair's content survives the frame.
  if (!commitsUnsaved) return;
  commitsUnsaved = false;
  // Failed writes are silent: the game goes on, and the next commit tries again.
  WriteAutosave();
  WriteSettings();
}

void GameSession::WriteAutosave() {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, playerFiles.autosave, kAutosaveFileName) &&
      PlatformCreatePrivateDirectory(playerFiles.autosave))
    SavePuzzle(path);
}

void GameSession::WriteSettings() {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, playerFiles.settings, kSettingsFileName) &&
      PlatformCreatePrivateDirectory(playerFiles.settings))
    settings.SaveSettings(path);
}
