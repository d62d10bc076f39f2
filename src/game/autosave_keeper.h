#pragma once
#include "engine/puzzle_board.h"

// Longest time, in seconds of frames, that a change waiting for no commit (a pencil mark,
// "Auto fill" or its undo, a new or loaded puzzle) stays out of the autosave: what a crash
// can lose of the player's work.
constexpr float kAutosaveDelaySeconds = 2.0f;

// What the autosave file holds, and when the board in play is due to be written to it.
// The session asks it once a frame, and only while no entry waits for its commit, so that
// the cells of one step reach the file in one write.
class AutosaveKeeper {
 public:
  // The file holds `board` now: it was just read or written.
  void Holds(const PuzzleBoard& board);
  // Whether `board` differs from what the file holds, the playing time apart (it runs on
  // with no change); true while the file holds no board of this game.
  bool Differs(const PuzzleBoard& board) const;
  // After one frame of `seconds`: whether `board` is to be written now. A commit's board
  // is written at once; one that differs without a commit once it has differed for
  // kAutosaveDelaySeconds. A true answer starts the delay again, so a failed write is
  // tried again after that delay, not every frame.
  bool DueAfterFrame(const PuzzleBoard& board, bool committed, float seconds);

 private:
  PuzzleBoard held_{};
  bool known_ = false;
  float unsavedSeconds_ = 0;
};
