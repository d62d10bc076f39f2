#include "game/player_files.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "io/atomic_file.h"
#include "io/puzzle_file.h"
#include "io/save_note.h"
#include "platform/platform.h"

namespace {

// The path of the file `name` in `folder`, one of the player-file folders; false, leaving
// it empty, when the folder is unknown or the path does not fit.
bool PlayerFilePath(char (&out)[kProgramPathSize], const char* folder, const char* name) {
  out[0] = '\0';
  return folder[0] != '\0' && FormatProgramPath(out, folder, name);
}

// Copies `folder` into `out` whole, or leaves `out` empty when it does not fit: a folder
// cut short would point somewhere else.
void CopyWholeFolder(char (&out)[kProgramPathSize], const char* folder) {
  out[0] = '\0';
  if (folder && std::strlen(folder) < sizeof out) std::snprintf(out, sizeof out, "%s", folder);
}

}  // namespace

PlayerFiles::PlayerFiles(const char* directory) {
  // With an empty directory the game reads its data relative to the current directory and
  // keeps its files in the user's folders.
  CopyWholeFolder(programDirectory_, directory);
  FindFileFolders();
  RemoveLeftoverTemporaryFiles();
}

void PlayerFiles::FindFileFolders() {
  PlatformFindDataDirectory(programDirectory_, dataDirectory_, sizeof dataDirectory_);
  folders_ = FindPlayerFileFolders(programDirectory_, dataDirectory_);
}

void PlayerFiles::RemoveLeftoverTemporaryFiles() const {
  // An unknown folder stays alone: an empty one would mean the current directory.
  if (folders_.settings[0]) RemoveStaleTemporaryFiles(folders_.settings, {kSettingsFileName});
  if (!folders_.autosave[0]) return;
  RemoveStaleTemporaryFiles(folders_.autosave, {kAutosaveFileName, kSaveNoteFileName});
  char note[kProgramPathSize];
  if (PlayerFilePath(note, folders_.autosave, kSaveNoteFileName)) CleanUpAfterCutSave(note);
  if (folders_.history[0]) RemoveStaleTemporaryFiles(folders_.history, {kHistoryFileName});
}

void PlayerFiles::ReadSettings(SettingsRecord& settings) const {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, folders_.settings, kSettingsFileName)) settings.LoadSettings(path);
}

void PlayerFiles::WriteSettings(const SettingsRecord& settings) const {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, folders_.settings, kSettingsFileName) && PlatformCreatePrivateDirectory(folders_.settings))
    settings.SaveSettings(path);
}

bool PlayerFiles::ReadAutosave(PuzzleBoard& board) {
  char path[kProgramPathSize];
  if (!PlayerFilePath(path, folders_.autosave, kAutosaveFileName) || !LoadPuzzleFile(board, path)) return false;
  autosave_.Holds(board);
  return true;
}

void PlayerFiles::WriteAutosave(const PuzzleBoard& board) {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, folders_.autosave, kAutosaveFileName) &&
      PlatformCreatePrivateDirectory(folders_.autosave) && SavePuzzleFile(board, path))
    autosave_.Holds(board);
}

bool PlayerFiles::SavePuzzle(const PuzzleBoard& board, const char* path) const {
  // The note lets the next start clean up beside the player's file after a crash here.
  char note[kProgramPathSize];
  const bool noted = PlayerFilePath(note, folders_.autosave, kSaveNoteFileName) &&
                     PlatformCreatePrivateDirectory(folders_.autosave);
  return SavePuzzleFile(board, path, noted ? note : "");
}

FinishedGame PlayerFiles::AppendToHistory(const HistoryRecord& record) const {
  HistoryReading earlier = ReadHistoryFile(folders_.history);
  const HistoryAppend append = AppendHistoryRecord(folders_.history, record);
  // A file the game cannot read gives no earlier games: this one stands alone.
  if (earlier.problem != HistoryProblem::kNone) earlier.records.clear();
  return SummariseFinishedGame(record, append, std::move(earlier.records));
}

void PlayerFiles::SetUpDataFolder(const char* folder) { CopyWholeFolder(dataDirectory_, folder); }

void PlayerFiles::SetUpHistoryFolder(const char* folder) { CopyWholeFolder(folders_.history, folder); }
