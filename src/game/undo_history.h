#pragma once
#include <cstdint>
#include <deque>
#include <vector>

// What a cell holds as far as undo is concerned: the digit it shows, or the one it waits
// for when an entry is still to be committed (0 for empty), and its pencil marks, bit
// d - 1 for digit d.
struct CellState {
  int8_t digit = 0;
  uint16_t marks = 0;

  bool operator==(const CellState& other) const { return digit == other.digit && marks == other.marks; }
  bool operator!=(const CellState& other) const { return !(*this == other); }
};

// One cell of a step: what it held before the change and after it.
struct CellChange {
  uint8_t cell;  // 0..80
  CellState before, after;
};

// One change of the game that undo takes back whole: a digit entered or emptied, a mark
// toggled, the marks of one "Auto fill", the cells of one "Solve". Its cells in index order.
struct UndoStep {
  std::vector<CellChange> cells;
  bool solve = false;  // the step of a "Solve", which undo takes back even from a solved board
};

// At most this many steps are kept; beyond it the oldest go.
constexpr int kUndoStepLimit = 10000;

// The changes made to the game in play, the newest last, and the steps undone since the
// last change, for redo. It lives in memory only.
class UndoHistory {
 public:
  // A change: the newest step from now on (beyond kUndoStepLimit the oldest goes), and the
  // undone steps are dropped. A step without cells changes nothing and is not kept.
  void Record(UndoStep step);
  // A digit entered into or emptied from one cell, which waits for its commit: Record of
  // it alone, unless the newest step is the entry of the same cell and that still waits;
  // then, as the new digit replaces the waiting one, the new entry replaces that step's
  // outcome (and an entry that ends where it began is no step at all).
  void RecordEntry(const CellChange& change);
  // The entry waiting in `cell` is committed: a later entry into it is a step of its own.
  void EntryCommitted(int cell);
  // The newest step, moved to the undone ones; null when there is none. The pointer stays
  // valid until the next call that changes the history.
  const UndoStep* Undo();
  // The newest undone step, moved back to the steps; null when there is none.
  const UndoStep* Redo();
  // Forgets every step: a new game starts with an empty history.
  void Clear();

  int StepCount() const { return int(done_.size()); }
  int UndoneCount() const { return int(undone_.size()); }
  // The newest step; null when there is none.
  const UndoStep* Newest() const { return done_.empty() ? nullptr : &done_.back(); }
  // Whether the newest step is a "Solve".
  bool NewestIsSolve() const { return !done_.empty() && done_.back().solve; }
  // Whether any step not undone is a "Solve".
  bool HoldsSolve() const;

 private:
  std::deque<UndoStep> done_;
  std::deque<UndoStep> undone_;
  int waitingEntryCell_ = -1;  // the cell of the newest step's entry while it waits
};
