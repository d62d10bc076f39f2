#pragma once
#include <cstdint>
#include <vector>

#include "engine/puzzle_board.h"
#include "io/history_file.h"
#include "io/history_statistics.h"

// What the history keeps of a finished game, and what the end-of-game page tells about it,
// as pure functions of the game and of the history read before it.

// What the player used during the game in play; a new or loaded puzzle starts from none.
struct PlayCounts {
  uint32_t hintsUsed = 0;  // hints taken
  uint32_t undosUsed = 0;  // steps that Undo took back
};

// The record of the game that `board` holds once solved: ended at `ended`, of the type the
// game shows for it (ShownPuzzleType of `settingsType`) and of `difficulty`, rated by the
// logical solver over its givens, with the time its clock shows. The rating is that of the
// puzzle as the player was given it: a custom puzzle, given no digit, is rated "many", as
// its empty givens are, since the player made up the puzzle while playing it.
HistoryRecord FinishedGameRecord(const PuzzleBoard& board, int settingsType, int difficulty, GameEnding ending,
                                 const PlayCounts& counts, const LocalDateTime& ended);

// A finished game as the end-of-game page tells of it.
struct FinishedGame {
  HistoryRecord record;
  HistoryAppend append = HistoryAppend::kRecorded;
  // The games of its type and difficulty in the history read before it, and this one.
  GroupStatistics statistics;
  // The player solved it faster than every earlier game of its type and difficulty that
  // the player solved, or it is the first of them.
  bool newBestTime = false;
};

// What `record`, appended with the outcome `append`, adds to the games of `earlier` (the
// history as read before it; empty when it could not be read).
FinishedGame SummariseFinishedGame(const HistoryRecord& record, HistoryAppend append,
                                   std::vector<HistoryRecord> earlier);
