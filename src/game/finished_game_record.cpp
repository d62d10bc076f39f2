/*
 * Builds the record of a solved game from its board and counters; a second call takes that record
 * with the outcome of its append and works out its group's statistics and whether it sets a best
 * time.
 */
#include "game/finished_game_record.h"

#include <algorithm>
#include <utility>

#include "engine/logical_solver.h"
#include "engine/playing_time.h"
#include "engine/puzzle_kind.h"

namespace {

// The givens' line: their digits, '.' for every other cell.
void WriteGivensLine(const PuzzleBoard& board, char (&line)[82]) {
  for (int cell = 0; cell < 81; ++cell)
    line[cell] = board.givenFlags[cell] ? char('0' + board.cellDigits[cell]) : '.';
  line[81] = '\0';
}

PuzzleRating RatingOfGivens(const PuzzleBoard& board) {
  int32_t givens[81];
  // The board is full once solved, so the player's entries are zeroed here; otherwise the solver
  // would rate a finished grid.
  for (int cell = 0; cell < 81; ++cell) givens[cell] = board.givenFlags[cell] ? board.cellDigits[cell] : 0;
  return RatePuzzle(givens).rating;
}

uint32_t Bounded(uint32_t count) { return std::min(count, kMaxHistoryCount); }

}  // namespace

HistoryRecord FinishedGameRecord(const PuzzleBoard& board, int settingsType, int difficulty, GameEnding ending,
                                 const PlayCounts& counts, const LocalDateTime& ended) {
  HistoryRecord record;
  record.ended = ended;
  record.symmetryType = uint8_t(ShownPuzzleType(board, settingsType));
  record.difficulty = uint8_t(difficulty);
  record.rating = RatingOfGivens(board);
  record.playingSeconds = Bounded(WholeSeconds(board.elapsedSeconds));
  record.ending = ending;
  record.hintsUsed = Bounded(counts.hintsUsed);
  record.undosUsed = Bounded(counts.undosUsed);
  WriteGivensLine(board, record.givens);
  return record;
}

FinishedGame SummariseFinishedGame(const HistoryRecord& record, HistoryAppend append,
                                   std::vector<HistoryRecord> earlier) {
  const HistoryGroup group{record.symmetryType, record.difficulty};
  const GroupStatistics before = StatisticsOf(earlier, group);
  FinishedGame game;
  game.record = record;
  game.append = append;
  // Judged on the statistics taken before this game joins the list, since its own time would
  // otherwise count as the one to beat. An equal time sets no best: against 300 seconds, 299 does
  // and 300 does not.
  game.newBestTime = record.ending == GameEnding::kSolvedByPlayer &&
                     (before.solvedByPlayer == 0 || record.playingSeconds < before.bestSeconds);
  earlier.push_back(record);
  game.statistics = StatisticsOf(earlier, group);
  return game;
}
