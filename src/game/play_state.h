#pragma once
#include <cstdint>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "game/finished_game_record.h"
#include "game/undo_history.h"

// What a waiting-digit slot holds when no entry waits for its commit.
constexpr int32_t kNoWaitingDigit = -1;

// The play of the puzzle in hand, with no file and no setting: the saved board with its
// solver, the entries that wait for their commit, the history of the changes for undo and
// the counts of what the player used. Each change is one of its operations; the session
// above it decides what the settings and the files make of it. Nothing here draws or
// writes.
class PlayState {
 public:
  // An empty board, nothing waiting, no history.
  PlayState();
  PlayState(const PlayState&) = delete;
  PlayState& operator=(const PlayState&) = delete;

  // ---- What the scene and the files read ----
  // The board, the engine grid and the solver's count of its solutions.
  const PuzzleState& Puzzle() const { return puzzle_; }
  // Per cell: kNoWaitingDigit, 0 to empty the cell, 1..9 to place that digit.
  const int32_t (&PendingDigits() const)[81] { return pendingDigits_; }
  const UndoHistory& History() const { return history_; }
  const PlayCounts& Counts() const { return counts_; }

  // ---- New and loaded boards; each leaves nothing waiting, no history, no counts and no
  // pause ----
  // A new puzzle of `symmetryType` and `difficulty`, drawn from `random`.
  void NewPuzzle(int symmetryType, int difficulty, RandomSource& random);
  // `board` becomes the puzzle in play as a loaded one does, its solutions recounted.
  void PlayBoard(const PuzzleBoard& board);
  // Copies the board into the engine and recounts its solutions.
  void Recount() { puzzle_.SyncEngineAndSolve(); }

  // ---- The pause; GameSession's operations of the same names tell each rule in full ----
  // The game pauses: true when it is paused now; false, changing nothing, once solved.
  bool Pause();
  // The pause ends; false when the game was not paused.
  bool Resume();
  // Whether the game is paused.
  bool Paused() const { return paused_; }

  // ---- Play; each change is a step of the history. GameSession's operations of the same
  // names tell each rule in full. While paused each changes nothing and answers false.
  // Adds a frame's time to the playing time, unless the puzzle is solved or paused.
  void AdvanceClock(float seconds);
  // Whether `cell` takes digits and marks from the keys.
  bool TakesInput(int cell) const;
  // `digit` waits to go into `cell`, whose marks go; false for a given or a value out of range.
  bool ChooseDigit(int cell, int digit);
  // `cell`, showing or waiting for a digit, waits to be emptied; false otherwise.
  bool EmptyCell(int cell);
  // The digit `cell` shows is pencilled in and the cell waits to be emptied; false otherwise.
  bool MoveShownDigitToMarks(int cell);
  // Turns pencil mark `digit` of `cell` over; false for a given or a value out of range.
  bool ToggleMark(int cell, int digit);
  // "Auto fill": the marks of every empty cell's candidates, none on a filled cell.
  bool AutoFill();
  // "Solve": every cell waits for its digit of the solution; `spins` the pieces that turn.
  bool PlanSolve(bool spins[81]);
  // Takes the newest step back; `spins` the pieces that turn.
  bool Undo(bool spins[81]);
  // Makes the newest undone step again; `spins` the pieces that turn.
  bool Redo(bool spins[81]);
  // The hints feature counts each hint it gives here; false, counting nothing, while paused.
  bool CountHint();

  // ---- The commit ----
  // Whether `cell` has a digit waiting that a commit would take: never once solved.
  bool AwaitsCommit(int cell) const { return pendingDigits_[cell] >= 0 && !puzzle_.board.solved; }
  // Whether any cell does.
  bool EntriesAwaitCommit() const;
  // Puts `cell`'s waiting digit into the board, recounts, and tests for a solved board,
  // which stops the clock, ends a pause and drops the digits still waiting. True when the
  // board is solved now.
  bool CommitCell(int cell);

  // ---- Setting a position up (tests, benchmarks): each changes what it names alone ----
  // The board becomes `board` as it stands: no recount, the waiting digits and the history
  // kept.
  void SetUpBoard(const PuzzleBoard& board) { puzzle_.board = board; }
  // `digit` (kNoWaitingDigit, 0..9) waits in `cell` (0..80) with no step of the history
  // and the marks untouched; nothing for a cell out of range.
  void SetUpWaitingDigit(int cell, int32_t digit);
  // Forgets every step of the undo history.
  void ForgetHistory() { history_.Clear(); }

 private:
  // Nothing waits for a commit any more; the undo history and the counts start again, and
  // a pause ends.
  void StartAfresh();
  // The game is finished: no pause, and nothing waits for a commit any more.
  void EndWaitingForFinishedGame();
  // What `cell` holds for the history: its waiting digit, else the one shown, and its marks.
  CellState StateOf(int cell) const;
  // What every cell holds for the history.
  void StatesOfAllCells(CellState states[81]) const;
  // One cell's change from `before` to what it holds now.
  CellChange ChangeOf(int cell, const CellState& before) const { return {uint8_t(cell), before, StateOf(cell)}; }
  // The step of the cells other than givens that hold otherwise than `before`.
  UndoStep ChangedCells(const CellState before[81]) const;
  // Gives the cells of `step` their `state` (before or after) as Undo says.
  void RestoreCells(const UndoStep& step, CellState CellChange::*state, bool spins[81]);

  PuzzleState puzzle_;
  int32_t pendingDigits_[81];
  // Every change since the puzzle began, in memory only: entries, marks, "Auto fill" and
  // "Solve" each one step.
  UndoHistory history_;
  // The hints and undos of the game in play.
  PlayCounts counts_;
  // The clock stands and the board takes no input; in memory only, as no file keeps it.
  bool paused_ = false;
};
