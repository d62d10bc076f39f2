/*
 * Keeps a copy of the board last passed to Holds and compares the board in play with it, adding up
 * frame time while the two differ. Before the first Holds call, any board counts as different.
 */
#include "game/autosave_keeper.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

template <typename T, std::size_t N>
bool Same(const T (&a)[N], const T (&b)[N]) {
  return std::equal(std::begin(a), std::end(a), std::begin(b));
}

}  // namespace

void AutosaveKeeper::Holds(const PuzzleBoard& board) {
  held_ = board;
  known_ = true;
  unsavedSeconds_ = 0;
}

bool AutosaveKeeper::Differs(const PuzzleBoard& board) const {
  return !known_ || !Same(board.cellDigits, held_.cellDigits) || !Same(board.givenFlags, held_.givenFlags) ||
         !Same(board.pencilMarks, held_.pencilMarks) || board.solved != held_.solved ||
         !Same(board.solution, held_.solution);
}

bool AutosaveKeeper::DueAfterFrame(const PuzzleBoard& board, bool committed, float seconds) {
  if (!committed) {
    if (!Differs(board)) {
      // A change taken back before the delay ends clears the count, so the next change waits the
      // full delay.
      unsavedSeconds_ = 0;
      return false;
    }
    unsavedSeconds_ += seconds;
    if (unsavedSeconds_ < kAutosaveDelaySeconds) return false;
  }
  unsavedSeconds_ = 0;
  return true;
}
