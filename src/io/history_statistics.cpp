/*
 * Computes the figures shown about finished games from a list of records, which it neither changes
 * nor remembers between calls. StatisticsOf filters the list by group in one pass and gathers the
 * solved times, which must be sorted before the best and the median are read by position.
 * StreaksOf reduces the records to sorted, distinct day numbers and looks for neighbours among
 * them. Record order therefore matters only to RecentGames, which walks back from the end.
 */
#include "io/history_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
// Longer times are shown as this one: far beyond any game, and still exact in a double.
constexpr double kLongestShownSeconds = 1e15;

bool InGroup(const HistoryRecord& record, HistoryGroup group) {
  return (group.symmetryType == kEveryValue || group.symmetryType == record.symmetryType) &&
         (group.difficulty == kEveryValue || group.difficulty == record.difficulty);
}

// Needs a sorted list that is not empty, since with no element middle - 1 would wrap around. For
// 10, 20, 40, 50 middle is 2 and the result (20 + 40) / 2 = 30.
double Median(std::vector<uint32_t> sorted) {
  const size_t middle = sorted.size() / 2;
  if (sorted.size() % 2 == 1) return sorted[middle];
  return (double(sorted[middle - 1]) + double(sorted[middle])) / 2;
}

// The length of the run of consecutive days in `days` (sorted, distinct) that ends at `last`.
uint32_t RunEndingAt(const std::vector<int64_t>& days, int64_t last) {
  auto at = std::lower_bound(days.begin(), days.end(), last);
  if (at == days.end() || *at != last) return 0;
  uint32_t run = 1;
  while (at != days.begin() && *(at - 1) == *at - 1) {
    --at;
    ++run;
  }
  return run;
}

}  // namespace

GroupStatistics StatisticsOf(const std::vector<HistoryRecord>& records, HistoryGroup group) {
  GroupStatistics statistics;
  std::vector<uint32_t> times;
  double hints = 0;
  for (const HistoryRecord& record : records) {
    if (!InGroup(record, group)) continue;
    ++statistics.gamesFinished;
    hints += record.hintsUsed;
    if (record.ending == GameEnding::kSolvedByPlayer) times.push_back(record.playingSeconds);
  }
  if (statistics.gamesFinished > 0) statistics.hintsPerGame = hints / statistics.gamesFinished;
  // Leaves the time fields at 0 and keeps front() and Median from an empty list; the game count
  // and hints are already set.
  if (times.empty()) return statistics;
  std::sort(times.begin(), times.end());
  statistics.solvedByPlayer = uint32_t(times.size());
  statistics.bestSeconds = times.front();
  double total = 0;
  for (uint32_t seconds : times) total += seconds;
  statistics.averageSeconds = total / double(times.size());
  statistics.medianSeconds = Median(times);
  return statistics;
}

DayStreaks StreaksOf(const std::vector<HistoryRecord>& records, const LocalDateTime& today) {
  std::vector<int64_t> days;
  days.reserve(records.size());
  for (const HistoryRecord& record : records) days.push_back(LocalDayNumber(record.ended));
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  DayStreaks streaks;
  uint32_t run = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    // Days 5, 6, 8 give runs of 1, 2, 1, so the longest is 2.
    run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
    streaks.longest = std::max(streaks.longest, run);
  }
  const int64_t todayNumber = LocalDayNumber(today);
  streaks.current = RunEndingAt(days, todayNumber);
  // With games on days 8 and 9, the run is 2 on day 10 but 0 on day 11.
  if (streaks.current == 0) streaks.current = RunEndingAt(days, todayNumber - 1);
  return streaks;
}

std::vector<const HistoryRecord*> RecentGames(const std::vector<HistoryRecord>& records, size_t count) {
  std::vector<const HistoryRecord*> recent;
  // i stays one above the index, so the unsigned counter can stop at 0 without wrapping.
  for (size_t i = records.size(); i > 0 && recent.size() < count; --i) recent.push_back(&records[i - 1]);
  return recent;
}

std::string FormatPlayingTime(double seconds) {
  // Rounding comes before the split into fields, so 59.6 shows as "1:00" and not "0:60". Negative
  // values and NaN fail the comparison and become 0.
  const double rounded = seconds > 0 ? std::floor(std::min(seconds, kLongestShownSeconds) + 0.5) : 0;
  const unsigned long long whole = static_cast<unsigned long long>(rounded);
  const unsigned long long minutes = whole / kSecondsPerMinute % kSecondsPerMinute;
  const unsigned long long rest = whole % kSecondsPerMinute;
  char text[48];
  if (whole < kSecondsPerHour)
    std::snprintf(text, sizeof text, "%llu:%02llu", whole / kSecondsPerMinute, rest);
  else
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu", whole / kSecondsPerHour, minutes, rest);
  return text;
}
