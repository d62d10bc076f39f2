// History file bytes into the reader: a file it reads must print back (as --history does) to
// a file that reads to the same records with nothing skipped, each record's line must read
// back to itself, and the statistics over the records must hold together; a refused file
// gives no records.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "io/history_record.h"
#include "io/history_statistics.h"

namespace {

void CheckPrintedBack(const HistoryReading& reading) {
  const std::string csv = FormatHistoryCsv(reading);
  const HistoryReading again = DecodeHistory(reinterpret_cast<const uint8_t*>(csv.data()), csv.size());
  if (again.problem != HistoryProblem::kNone || again.tornLines != 0 || again.endsMidLine ||
      again.records.size() != reading.records.size())
    std::abort();
  for (size_t i = 0; i < reading.records.size(); ++i)
    if (FormatHistoryLine(again.records[i]) != FormatHistoryLine(reading.records[i])) std::abort();
}

void CheckStatistics(const std::vector<HistoryRecord>& records) {
  const GroupStatistics all = StatisticsOf(records, HistoryGroup());
  if (all.gamesFinished != records.size() || all.solvedByPlayer > all.gamesFinished) std::abort();
  if (all.solvedByPlayer > 0 && (all.averageSeconds < all.bestSeconds || all.medianSeconds < all.bestSeconds))
    std::abort();
  const DayStreaks streaks = StreaksOf(records, records.empty() ? LocalDateTime() : records.back().ended);
  if (streaks.current > streaks.longest || (records.empty() ? streaks.longest != 0 : streaks.current == 0))
    std::abort();
  if (RecentGames(records).size() > kRecentGameCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const HistoryReading reading = DecodeHistory(data, size);
  if (reading.problem != HistoryProblem::kNone) {
    if (!reading.records.empty()) std::abort();
    return 0;
  }
  CheckPrintedBack(reading);
  CheckStatistics(reading.records);
  HistoryRecord record;
  if (ParseHistoryLine(reinterpret_cast<const char*>(data), size, &record)) {
    const std::string line = FormatHistoryLine(record);
    HistoryRecord again;
    if (!ParseHistoryLine(line.data(), line.size(), &again) || FormatHistoryLine(again) != line) std::abort();
  }
  return 0;
}
