/*
 * Changes sit on two stacks, and Undo and Redo move the top step across, returning a pointer to it
 * in its new place. While waitingEntryCell_ names a cell, the newest done step is that cell's
 * uncommitted entry. RecordEntry relies on this to merge into that step.
 */
#include "game/undo_history.h"

#include <algorithm>
#include <utility>

void UndoHistory::Record(UndoStep step) {
  // Reset ahead of the empty check, so even an "Auto fill" that alters nothing makes the next
  // entry a step of its own.
  waitingEntryCell_ = -1;
  if (step.cells.empty()) return;
  undone_.clear();
  done_.push_back(std::move(step));
  if (int(done_.size()) > kUndoStepLimit) done_.pop_front();
}

void UndoHistory::RecordEntry(const CellChange& change) {
  if (waitingEntryCell_ == change.cell) {
    CellChange& waiting = done_.back().cells.front();
    // In an unmarked empty cell, 5 and then 7 becomes one step from 0 to 7; emptying it next drops
    // the step.
    waiting.after = change.after;
    if (waiting.before == waiting.after) {
      done_.pop_back();
      waitingEntryCell_ = -1;
    }
    return;
  }
  if (change.before == change.after) return;
  Record(UndoStep{{change}});
  // Set after Record, which resets it to -1.
  waitingEntryCell_ = change.cell;
}

void UndoHistory::EntryCommitted(int cell) {
  if (waitingEntryCell_ == cell) waitingEntryCell_ = -1;
}

const UndoStep* UndoHistory::Undo() {
  waitingEntryCell_ = -1;
  if (done_.empty()) return nullptr;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return &undone_.back();
}

const UndoStep* UndoHistory::Redo() {
  waitingEntryCell_ = -1;
  if (undone_.empty()) return nullptr;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return &done_.back();
}

void UndoHistory::Clear() {
  done_.clear();
  undone_.clear();
  waitingEntryCell_ = -1;
}

bool UndoHistory::HoldsSolve() const {
  return std::any_of(done_.begin(), done_.end(), [](const UndoStep& step) { return step.solve; });
}
