#pragma once
#include "engine/puzzle_board.h"
#include "game/autosave_keeper.h"
#include "game/finished_game_record.h"
#include "io/history_file.h"
#include "io/player_file_folders.h"
#include "io/program_path.h"
#include "io/settings_record.h"

// The files of the game: the program folder and the data folder it reads (models,
// textures, font, sounds) and the folders of the files it writes for the player (settings,
// autosave, history), with what the autosave holds. Every read and write of those files
// goes through here; a folder that is unknown (empty) is neither read nor written, and a
// failed write is silent unless the operation answers it.
class PlayerFiles {
 public:
  // Takes `directory` (cut to nothing when it does not fit) as the program directory,
  // finds the data folder and the folders of the files it writes, and removes the
  // temporary files that writes of the settings, the autosave, a new history and a saved
  // puzzle cut short by a crash left behind.
  explicit PlayerFiles(const char* directory);
  PlayerFiles(const PlayerFiles&) = delete;
  PlayerFiles& operator=(const PlayerFiles&) = delete;

  // The program directory, ending in '/', empty when unknown.
  const char* ProgramDirectory() const { return programDirectory_; }
  // The folder the data files are read from.
  const char* DataDirectory() const { return dataDirectory_; }
  // The folders of the settings file, the autosave and the history.
  const PlayerFileFolders& Folders() const { return folders_; }
  // The path of a data file such as "textures/back1.jpg"; false, leaving it empty, when
  // it does not fit.
  bool DataPath(char (&out)[kProgramPathSize], const char* name) const {
    return FormatProgramPath(out, dataDirectory_, name);
  }

  // ---- Settings ----
  // Replaces `settings` with the settings file's record when it holds a valid one.
  void ReadSettings(SettingsRecord& settings) const;
  // Writes the settings file, creating its folder (mode 0700) when missing.
  void WriteSettings(const SettingsRecord& settings) const;

  // ---- Autosave ----
  // Reads the autosave into `board` (untouched on failure), which the file then holds;
  // false when its folder is unknown or it holds no valid saved puzzle.
  bool ReadAutosave(PuzzleBoard& board);
  // Writes `board` to the autosave, creating its folder likewise; on failure the keeper
  // still holds the old content.
  void WriteAutosave(const PuzzleBoard& board);
  // Whether `board` differs from what the autosave holds (AutosaveKeeper::Differs).
  bool AutosaveDiffers(const PuzzleBoard& board) const { return autosave_.Differs(board); }
  // Whether `board` is to be written after a frame (AutosaveKeeper::DueAfterFrame).
  bool AutosaveDueAfterFrame(const PuzzleBoard& board, bool committed, float seconds) {
    return autosave_.DueAfterFrame(board, committed, seconds);
  }

  // ---- The player's own files and the history ----
  // Writes `board` to the player's file `path`, noted beside the autosave while it is
  // written (WriteFileAtomicallyNoted); false when that fails (an old file stays as it was).
  bool SavePuzzle(const PuzzleBoard& board, const char* path) const;
  // Appends `record` to the history file and tells the game it finishes with the games
  // read before it (none when the file could not be read).
  FinishedGame AppendToHistory(const HistoryRecord& record) const;

  // ---- Setting the folders up (tests, benchmarks) ----
  // The data files are read from `folder` (ending in '/'; cut to nothing when too long).
  void SetUpDataFolder(const char* folder);
  // The history file is kept in `folder` (ending in '/'; cut to nothing when too long).
  void SetUpHistoryFolder(const char* folder);

 private:
  // Fills dataDirectory_ and folders_ for the program directory.
  void FindFileFolders();
  // Removes what writes cut short by a crash left beside the settings, the autosave and the
  // history, and beside the player's file that a save's note names.
  void RemoveLeftoverTemporaryFiles() const;

  char programDirectory_[kProgramPathSize] = {};
  char dataDirectory_[kProgramPathSize] = {};
  PlayerFileFolders folders_;
  // What the autosave holds: read by ReadAutosave, kept by each write.
  AutosaveKeeper autosave_;
};
