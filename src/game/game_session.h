#pragma once
#include <cstdint>
#include <optional>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "game/autosave_keeper.h"
#include "game/finished_game_record.h"
#include "game/undo_history.h"
#include "io/player_file_folders.h"
#include "io/program_path.h"
#include "io/settings_record.h"

// The game in play, below its scene: the saved board with its solver, the entries that
// wait for their commit, the history of the changes for undo, the settings and the
// folders of the files. Every change of the game is one of its operations; each answers
// what the scene has to show (a spin, the end-of-game page) and leaves the showing to the
// caller. Nothing here draws.
struct GameSession {
  PuzzleState puzzle;          // the saved board, the engine grid and its solver
  int32_t pendingDigits[81];   // -1 none, 0 empty the cell, 1..9 place that digit
  // Every change since the puzzle began, in memory only: entries, marks, "Auto fill" and
  // "Solve" each one step.
  UndoHistory history;
  SettingsRecord settings;
  // The program directory, ending in '/', empty when unknown; the folder the data files
  // (models, textures, font, sounds) are read from; the folders of the settings file and
  // the autosave.
  char programDirectory[kProgramPathSize] = {};
  char dataDirectory[kProgramPathSize] = {};
  PlayerFileFolders playerFiles;
  bool commitsUnsaved = false;  // a commit's autosave and settings are still to be written
  // What the autosave holds: read by LoadAutosave, kept by each write.
  AutosaveKeeper autosaveFile;
  // The hints and undos of the game in play; the hints feature counts its hints here.
  PlayCounts playCounts;
  // The game that the commit solving the board last finished, as the history file took
  // it; none since the puzzle in play began.
  std::optional<FinishedGame> lastFinishedGame;

  // Takes `directory` (cut to nothing when it does not fit) as the program directory,
  // finds the data folder and the folders of the files it writes, removes the temporary
  // files that writes of the settings, the autosave, a new history and a saved puzzle cut
  // short by a crash left behind, and sets the settings defaults and reads the settings
  // file. Nothing waits for a commit.
  explicit GameSession(const char* directory);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // ---- New and loaded puzzles; each leaves nothing waiting for a commit and no history ----
  // A new puzzle of the type and difficulty in force, drawn from `random`. The scene's
  // fly-in takes the next draws.
  void NewPuzzle(RandomSource& random);
  // The saved puzzle at `path` becomes the game, its solutions recounted. False, with the
  // game and its history unchanged, when the file cannot be read or holds no valid saved
  // puzzle.
  bool LoadPuzzle(const char* path);
  // LoadPuzzle of the autosave; false also when its folder is unknown.
  bool LoadAutosave();
  // Writes the board to the player's file `path`, noted beside the autosave while it is
  // written (WriteFileAtomicallyNoted); false when that fails (an old file stays as it was).
  bool SavePuzzle(const char* path) const;
  // Copies the board into the engine and recounts its solutions.
  void Recount() { puzzle.SyncEngineAndSolve(); }

  // ---- Play; each change is a step of the history ----
  // Adds a frame's time to the playing time, unless the puzzle is solved.
  void AdvanceClock(float seconds);
  // Whether `cell` takes digits and marks from the keys: a cell 0..80 that is not a
  // given, on a board that is not solved. (The mouse meets no such cell: no popup opens
  // on a given, and a solved board offers no cell to pick.)
  bool TakesInput(int cell) const;
  // `digit` (1..9) waits to go into `cell` (0..80), whose nine pencil marks go at once.
  // True when it was taken, and the cell's piece spins; false, changing nothing, for a
  // given and for a cell or digit out of range.
  bool ChooseDigit(int cell, int digit);
  // `cell` (0..80), showing or waiting for a digit, waits to be emptied; its marks stay.
  // True when it was taken, and its piece spins; false, changing nothing, for an empty
  // cell, a given and a cell out of range.
  bool EmptyCell(int cell);
  // The right press on `cell` (0..80): a digit it shows is pencilled in and the cell
  // waits to be emptied. True when it showed one, and its piece spins; an empty cell
  // changes nothing.
  bool MoveShownDigitToMarks(int cell);
  // Turns pencil mark `digit` (1..9) of `cell` (0..80) over; nothing for a given and for
  // values out of range. Nothing is written here: WriteFilesDue takes it to the autosave.
  void ToggleMark(int cell, int digit);
  // "Auto fill": every empty cell gets the marks of all its candidates among the shown
  // digits, every filled cell loses its marks. Nothing spins; WriteFilesDue writes it.
  void AutoFill();
  // "Solve": unless the puzzle is solved, every cell waits for its digit of the board's
  // solution, or, when the board has none, of the solution of its givens alone, and
  // `spins[i]` says whether cell i's piece spins (its shown digit differs). False,
  // changing nothing, on a solved puzzle and when the givens have no solution.
  bool PlanSolve(bool spins[81]);

  // ---- Undo and redo ----
  // Takes the newest step back: each of its cells gets its marks of before the step at
  // once, and, where its digit differs, waits for its digit of before the step, and
  // `spins[i]` says whether cell i's piece spins, which it does for such a cell. So the
  // commits, the recount and the files follow as they follow an entry. On a solved board
  // only a newest "Solve" is taken back, and the board is no longer solved: the clock goes
  // on from where it stopped. False, changing nothing, when there is no step and on a
  // board that the player's own entries solved.
  bool Undo(bool spins[81]);
  // Makes the newest undone step again, as Undo takes one back; false, changing nothing,
  // on a solved board and when nothing was undone.
  bool Redo(bool spins[81]);

  // ---- The commit ----
  // Whether `cell` has a digit waiting that a commit would take: never once solved.
  bool AwaitsCommit(int cell) const { return pendingDigits[cell] >= 0 && !puzzle.board.solved; }
  // Whether any cell does.
  bool EntriesAwaitCommit() const;
  // Puts `cell`'s waiting digit into the board, recounts, and tests for a solved board,
  // which stops the clock and finishes the game: its record has reached the history file
  // on the disk, or failed to, before this returns (lastFinishedGame says which). True when
  // the board is solved now, and the end-of-game page is due. The other files follow with
  // WriteFilesDue.
  bool CommitCell(int cell);
  // Once after a frame's commits of `frameSeconds`, and only once no entry waits any more,
  // so that every cell of a step reaches the file in the same write: the autosave, then
  // the settings file, when a commit happened since the last write; else the autosave
  // alone once the board has differed from it for kAutosaveDelaySeconds (a pencil mark,
  // "Auto fill", a new or loaded puzzle); nothing otherwise.
  void WriteFilesDue(float frameSeconds);
  // Quitting: the entries still waiting go into the board at once, then the autosave is
  // written when the board differs from what it holds. The settings file is the caller's.
  void KeepGameAtQuit();

  // ---- Files ----
  // The path of a data file (models, textures, font, sounds) such as "textures/back1.jpg";
  // false, leaving it empty, when it does not fit.
  bool DataPath(char (&out)[kProgramPathSize], const char* name) const {
    return FormatProgramPath(out, dataDirectory, name);
  }
  // Writes the settings file, creating its folder (mode 0700) when missing; a failed
  // write is silent and the game goes on.
  void WriteSettings();
  // Writes the autosave of the board as it stands, creating its folder likewise; a failed
  // write is silent (autosaveFile then still holds the old content).
  void WriteAutosave();

 private:
  // Fills dataDirectory and playerFiles for the program directory.
  void FindFileFolders();
  // Removes what writes cut short by a crash left beside the settings, the autosave and the
  // history, and beside the player's file that a save's note names.
  void RemoveLeftoverTemporaryFiles();
  // Nothing waits for a commit any more; the undo history and the counts start again, and
  // no game has finished.
  void StartAfresh();
  // Appends the record of the game the board's commit just finished to the history file,
  // and keeps it in lastFinishedGame with the statistics of its type and difficulty. Every
  // finish is a game of the history: a "Solve" taken back by Undo stays recorded, as the
  // page had said so, and the finish that follows is a record of its own. It counts as
  // solved by "Solve" while a "Solve" is among the steps not undone.
  void RecordFinishedGame();
  // What `cell` holds for the history: its waiting digit, else the one shown, and its marks.
  CellState StateOf(int cell) const;
  // One cell's change from `before` to what it holds now.
  CellChange ChangeOf(int cell, const CellState& before) const { return {uint8_t(cell), before, StateOf(cell)}; }
  // The step of the cells other than givens that hold otherwise than `before`.
  UndoStep ChangedCells(const CellState before[81]) const;
  // Gives the cells of `step` their `state` (before or after) as Undo says.
  void RestoreCells(const UndoStep& step, CellState CellChange::*state, bool spins[81]);
};
