/*
 * Builds two lines about a finished game: its group's times, or a note that there is no best time,
 * then the line that OutcomeLine picks from the append result, the ending and newBestTime.
 */
#include "scene/finished_game_text.h"

#include <cstdio>

namespace {

// The line that says whether the game went into the history, and what it did for the best time.
const char* OutcomeLine(const FinishedGame& game) {
  switch (game.append) {
    case HistoryAppend::kRecorded:
      break;
    case HistoryAppend::kFileKept:
      return "Not recorded: history unreadable";
    case HistoryAppend::kWriteFailed:
    case HistoryAppend::kRecordInvalid:
      return "Not recorded: could not write.";
  }
  // Tested before newBestTime, so a game ended by Solve never gets the best-time line.
  if (game.record.ending == GameEnding::kSolvedBySolve) return "Recorded; Solve: no best time.";
  return game.newBestTime ? "New best time! Recorded." : "Recorded in the history.";
}

}  // namespace

void ComposeFinishedGameText(char* out, size_t size, const FinishedGame& game) {
  if (size == 0) return;
  const GroupStatistics& statistics = game.statistics;
  if (statistics.solvedByPlayer == 0) {
    std::snprintf(out, size, "No best time yet\n%s", OutcomeLine(game));
    return;
  }
  // The strings from FormatPlayingTime live at least until this statement ends, so their c_str
  // pointers hold while snprintf reads them.
  std::snprintf(out, size, "Best %s  Average %s\n%s", FormatPlayingTime(statistics.bestSeconds).c_str(),
                FormatPlayingTime(statistics.averageSeconds).c_str(), OutcomeLine(game));
}
