#pragma once
#include <cstdint>
#include <optional>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "game/finished_game_record.h"
#include "game/play_state.h"
#include "game/player_files.h"
#include "game/undo_history.h"
#include "io/player_file_folders.h"
#include "io/program_path.h"
#include "io/settings_record.h"

// The game in play, below its scene: it joins the play of the puzzle (PlayState: the
// board with its solver, the waiting entries, the undo history), the player's files
// (PlayerFiles: the folders, the autosave, the history) and the settings, and decides
// what each change of one means for the others: which kind of puzzle a new one is, when
// the autosave and the settings file are written, what a finished game records. Every
// change of the game is one of its operations; each answers what the scene has to show (a
// spin, the end-of-game page) and leaves the showing to the caller. Nothing here draws.
class GameSession {
 public:
  // Takes `directory` (cut to nothing when it does not fit) as the program directory,
  // finds the data folder and the folders of the files it writes, removes the temporary
  // files that writes of the settings, the options, the autosave, a new history and a saved
  // puzzle cut short by a crash left behind, sets the settings defaults and reads the
  // settings file and the options file beside it. Nothing waits for a commit.
  explicit GameSession(const char* directory);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // ---- New and loaded puzzles; each leaves nothing waiting for a commit, no history and
  // no pause ----
  // A new puzzle of the type and difficulty in force, drawn from `random`. The scene's
  // fly-in takes the next draws.
  void NewPuzzle(RandomSource& random);
  // The saved puzzle at `path` becomes the game, its solutions recounted. False, with the
  // game and its history unchanged, when the file cannot be read or holds no valid saved
  // puzzle.
  bool LoadPuzzle(const char* path);
  // `board` becomes the puzzle in play as a loaded one does: nothing waits, no history, no
  // game finished, its solutions recounted.
  void PlayBoard(const PuzzleBoard& board);
  // LoadPuzzle of the autosave; false also when its folder is unknown.
  bool LoadAutosave();
  // Writes the board to the player's file `path`, noted beside the autosave while it is
  // written (WriteFileAtomicallyNoted); false when that fails (an old file stays as it was).
  bool SavePuzzle(const char* path) const;
  // Copies the board into the engine and recounts its solutions.
  void Recount() { play_.Recount(); }

  // ---- What the scene, the input and the files read ----
  // The saved board, the engine grid and its solver.
  const PuzzleState& Puzzle() const { return play_.Puzzle(); }
  // Per cell: kNoWaitingDigit, 0 to empty the cell, 1..9 to place that digit.
  const int32_t (&PendingDigits() const)[81] { return play_.PendingDigits(); }
  // Every change since the puzzle began: entries, marks, "Auto fill" and "Solve" each one step.
  const UndoHistory& History() const { return play_.History(); }
  // The hints and undos of the game in play.
  const PlayCounts& Counts() const { return play_.Counts(); }
  // The player's options as the settings file keeps them.
  const SettingsRecord& Settings() const { return settings_; }
  // The options of the additions as the options file keeps them, the defaults for what it
  // does not hold right.
  const AdditionOptions& Additions() const { return additions_; }
  // Reads the history file for the statistics page: its records, or why it cannot be read.
  HistoryReading ReadHistory() const { return files_.ReadHistory(); }
  // The program directory, ending in '/', empty when unknown.
  const char* ProgramDirectory() const { return files_.ProgramDirectory(); }
  // The folder the data files (models, textures, font, sounds) are read from.
  const char* DataDirectory() const { return files_.DataDirectory(); }
  // The folders of the settings file, the autosave and the history.
  const PlayerFileFolders& PlayerFolders() const { return files_.Folders(); }
  // Whether a commit's autosave and settings are still to be written.
  bool CommitsUnsaved() const { return commitsUnsaved_; }
  // The game that the commit solving the board last finished, as the history file took
  // it; none since the puzzle in play began.
  const std::optional<FinishedGame>& LastFinishedGame() const { return lastFinishedGame_; }

  // ---- The settings ----
  // The options become `settings` (a record the options pages can produce) and the
  // settings file is written at once; a failed write is silent and the game goes on.
  void ChangeSettings(const SettingsRecord& settings);
  // The options of the additions become `options`, and the options file beside the
  // settings file is written at once (atomically and durably, its unknown keys kept);
  // settings.dat is not touched. False when the write failed: the options are in force
  // all the same, and the file keeps what it held.
  bool ChangeAdditionOptions(const AdditionOptions& options);
  // The "New Puzzle" page's choices, for the next puzzle and the end-of-game page alike;
  // the file follows with "Generate" or with the next commit's write.
  void ChooseDifficulty(int difficulty) { settings_.difficulty = uint8_t(difficulty); }
  void ChoosePuzzleType(int symmetryType) { settings_.symmetryType = uint8_t(symmetryType); }

  // ---- The pause: the clock stands and every board input below is refused ----
  // The game pauses (the scene hides the board). True when it is paused now, also when it
  // was already; false, changing nothing, on a solved board. Entries made before the pause
  // still commit; the commit that solves the board ends the pause. No file keeps a pause:
  // a game loaded or started afresh is never paused.
  bool Pause() { return play_.Pause(); }
  // The pause ends and the clock goes on from where it stood; false when not paused.
  bool Resume() { return play_.Resume(); }
  // Whether the game is paused.
  bool Paused() const { return play_.Paused(); }

  // ---- Play; each change is a step of the history. While paused, every operation here
  // changes nothing: the clock stands, the rest answer false ----
  // Adds a frame's time to the playing time, unless the puzzle is solved or paused.
  void AdvanceClock(float seconds) { play_.AdvanceClock(seconds); }
  // Whether `cell` takes digits and marks from the keys: a cell 0..80 that is not a
  // given, on a board that is not solved nor paused. (The mouse meets no such cell: no
  // popup opens on a given, and a solved board offers no cell to pick.)
  bool TakesInput(int cell) const { return play_.TakesInput(cell); }
  // `digit` (1..9) waits to go into `cell` (0..80), whose nine pencil marks go at once.
  // True when it was taken, and the cell's piece spins; false, changing nothing, for a
  // given and for a cell or digit out of range.
  bool ChooseDigit(int cell, int digit) { return play_.ChooseDigit(cell, digit); }
  // `cell` (0..80), showing or waiting for a digit, waits to be emptied; its marks stay.
  // True when it was taken, and its piece spins; false, changing nothing, for an empty
  // cell, a given and a cell out of range.
  bool EmptyCell(int cell) { return play_.EmptyCell(cell); }
  // The right press on `cell` (0..80): a digit it shows is pencilled in and the cell
  // waits to be emptied. True when it showed one, and its piece spins; an empty cell
  // changes nothing.
  bool MoveShownDigitToMarks(int cell) { return play_.MoveShownDigitToMarks(cell); }
  // Turns pencil mark `digit` (1..9) of `cell` (0..80) over; false, changing nothing, for
  // a given and for values out of range. Nothing is written here: WriteFilesDue takes it
  // to the autosave.
  bool ToggleMark(int cell, int digit) { return play_.ToggleMark(cell, digit); }
  // "Auto fill": every empty cell gets the marks of all its candidates among the shown
  // digits, every filled cell loses its marks; true unless paused. Nothing spins;
  // WriteFilesDue writes it.
  bool AutoFill() { return play_.AutoFill(); }
  // "Solve": unless the puzzle is solved, every cell waits for its digit of the board's
  // solution, or, when the board has none, of the solution of its givens alone, and
  // `spins[i]` says whether cell i's piece spins (its shown digit differs). False,
  // changing nothing, on a solved puzzle and when the givens have no solution.
  bool PlanSolve(bool spins[81]) { return play_.PlanSolve(spins); }
  // The hints feature counts each hint it gives here; false, counting nothing, while
  // paused, when no hint is to be shown.
  bool CountHint() { return play_.CountHint(); }

  // ---- Undo and redo ----
  // Takes the newest step back: each of its cells gets its marks of before the step at
  // once, and, where its digit differs, waits for its digit of before the step, and
  // `spins[i]` says whether cell i's piece spins, which it does for such a cell. So the
  // commits, the recount and the files follow as they follow an entry. On a solved board
  // only a newest "Solve" is taken back, and the board is no longer solved: the clock goes
  // on from where it stopped. False, changing nothing, when there is no step, while paused
  // and on a board that the player's own entries solved.
  bool Undo(bool spins[81]) { return play_.Undo(spins); }
  // Makes the newest undone step again, as Undo takes one back; false, changing nothing,
  // on a solved board, while paused and when nothing was undone.
  bool Redo(bool spins[81]) { return play_.Redo(spins); }

  // ---- The commit ----
  // Whether `cell` has a digit waiting that a commit would take: never once solved.
  bool AwaitsCommit(int cell) const { return play_.AwaitsCommit(cell); }
  // Whether any cell does.
  bool EntriesAwaitCommit() const { return play_.EntriesAwaitCommit(); }
  // Puts `cell`'s waiting digit into the board, recounts, and tests for a solved board,
  // which stops the clock, ends a pause, drops the digits still waiting (a finished game
  // commits nothing more) and finishes the game: its record has reached the history file
  // on the disk, or failed to, before this returns (LastFinishedGame says which). True when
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
  bool DataPath(char (&out)[kProgramPathSize], const char* name) const { return files_.DataPath(out, name); }
  // Writes the settings file as the settings stand, creating its folder (mode 0700) when
  // missing; a failed write is silent and the game goes on.
  void WriteSettings() const { files_.WriteSettings(settings_); }
  // Writes the autosave of the board as it stands, creating its folder likewise; a failed
  // write is silent (the autosave is then still taken to hold the old content).
  void WriteAutosave() { files_.WriteAutosave(Puzzle().board); }

  // ---- Setting a position up, for tests and benchmarks: each changes what it names and
  // nothing else, and writes no file. The game itself never calls these.
  // The board becomes `board` as it stands: no recount, the waiting digits and the history kept.
  void SetUpBoard(const PuzzleBoard& board) { play_.SetUpBoard(board); }
  // `digit` (kNoWaitingDigit, 0..9) waits in `cell` (0..80), with no step of the history.
  void SetUpWaitingDigit(int cell, int32_t digit) { play_.SetUpWaitingDigit(cell, digit); }
  // Forgets every step of the undo history.
  void ForgetHistory() { play_.ForgetHistory(); }
  // The options become `settings`; the settings file is left as it is.
  void SetUpSettings(const SettingsRecord& settings) { settings_ = settings; }
  // The data files are read from `folder`; the history file is kept in `folder`.
  void SetUpDataFolder(const char* folder) { files_.SetUpDataFolder(folder); }
  void SetUpHistoryFolder(const char* folder) { files_.SetUpHistoryFolder(folder); }

 private:
  // Appends the record of the game the board's commit just finished to the history file,
  // and keeps it in lastFinishedGame_ with the statistics of its type and difficulty. Every
  // finish is a game of the history: a "Solve" taken back by Undo stays recorded, as the
  // page had said so, and the finish that follows is a record of its own. It counts as
  // solved by "Solve" while a "Solve" is among the steps not undone.
  void RecordFinishedGame();

  PlayState play_;
  PlayerFiles files_;
  SettingsRecord settings_;
  AdditionOptions additions_;
  bool commitsUnsaved_ = false;  // a commit's autosave and settings are still to be written
  std::optional<FinishedGame> lastFinishedGame_;
};
