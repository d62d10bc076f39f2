#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/history_record.h"

// Statistics over the records of the history file, as pure functions of the records.

// A type or a difficulty that a group of games takes whatever its value.
constexpr int kEveryValue = -1;

// Which games a statistic is of: one type or every type, one difficulty or every one.
struct HistoryGroup {
  int symmetryType = kEveryValue;
  int difficulty = kEveryValue;
};

// Only the games the player solved have a time that counts: one that "Solve" finished
// counts among the games finished and in the hints per game, never in a time.
struct GroupStatistics {
  uint32_t gamesFinished = 0;
  uint32_t solvedByPlayer = 0;  // the times below are of these; all 0 when there is none
  uint32_t bestSeconds = 0;
  double averageSeconds = 0;
  double medianSeconds = 0;     // the mean of the two middle times of an even count
  double hintsPerGame = 0;      // over every game finished; 0 when there is none
};

// The statistics of the games of `group` among `records`.
GroupStatistics StatisticsOf(const std::vector<HistoryRecord>& records, HistoryGroup group);

// Runs of days with at least one finished game, each game counted on its own local date
// (the date its clock showed, whatever its offset); a day without a game ends a run.
struct DayStreaks {
  uint32_t current = 0;  // the run that ends today, or yesterday while today has no game yet
  uint32_t longest = 0;
};

// The streaks of `records` on the local date of `today`.
DayStreaks StreaksOf(const std::vector<HistoryRecord>& records, const LocalDateTime& today);

// The number of last games the statistics show.
constexpr size_t kRecentGameCount = 10;

// The last `count` records of the file (at most), the newest first; they point into `records`.
std::vector<const HistoryRecord*> RecentGames(const std::vector<HistoryRecord>& records,
                                              size_t count = kRecentGameCount);

// A time of `seconds` rounded to the whole second, as "m:ss" below an hour and "h:mm:ss"
// from an hour on, e.g. "4:05", "1:02:03".
std::string FormatPlayingTime(double seconds);
