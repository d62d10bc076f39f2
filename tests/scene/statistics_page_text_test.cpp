// The statistics page's text from fixture histories, as the history file holds them.
#include "scene/statistics_page_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "io/history_statistics.h"

namespace {

const std::string kGivens = std::string(40, '.') + "5" + std::string(40, '.');

// A history file of these lines (without the givens, which every one shares) as the game
// reads it.
HistoryReading History(const std::vector<std::string>& lines) {
  std::string file = std::string(kHistoryHeader) + "\n";
  for (const std::string& line : lines) file += line + "," + kGivens + "\n";
  HistoryReading reading = DecodeHistory(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  EXPECT_EQ(reading.problem, HistoryProblem::kNone) << file;
  EXPECT_EQ(reading.records.size(), lines.size()) << "every fixture line is a record";
  return reading;
}

LocalDateTime Day(int year, int month, int day) {
  LocalDateTime moment;
  moment.year = int16_t(year);
  moment.month = uint8_t(month);
  moment.day = uint8_t(day);
  moment.hour = 12;
  return moment;
}

std::string Compose(const HistoryReading& history, const LocalDateTime& today, bool tellProblem,
                    size_t size = kStatisticsPageTextSize) {
  std::vector<char> out(size + 1, '#');
  ComposeStatisticsPageText(out.data(), size, history, today, tellProblem);
  EXPECT_EQ(out[size], '#') << "nothing written beyond the buffer";
  return size == 0 ? std::string() : std::string(out.data());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Per difficulty the generated puzzles alone, the custom ones in a row of their own; a
// game "Solve" finished counts among the games and the hints, never in a time; a type and
// difficulty without games has no row; the last games newest first, on their own clocks.
TEST(StatisticsPageText, ShowsEachGroupTheDaysAndTheLastGamesInColumns) {
  const HistoryReading history = History({
      "2027-01-04T10:00:00+01:00,rotational,normal,easy,245,player,1,0",
      "2027-01-05T23:41:07+01:00,rotational,normal,moderate,185,player,0,2",
      "2027-01-05T08:00:00-05:00,asymmetric,hard,hard,3723,player,3,0",
      "2027-01-06T09:15:00+01:00,custom,easy,many,600,solve,0,0",
      "2027-01-06T10:00:00+01:00,rotational,easy,easy,90,solve,2,1",
  });
  EXPECT_EQ(Compose(history, Day(2027, 1, 6), true),
            "                   Finished     Best  Average   Median  Hints/game\n"
            "Easy                      1        -        -        -         2.0\n"
            "Normal                    2     3:05     3:35     3:35         0.5\n"
            "Hard                      1  1:02:03  1:02:03  1:02:03         3.0\n"
            "Custom                    1        -        -        -         0.0\n"
            "All games                 5     3:05    23:04     4:05         1.2\n"
            "\n"
            "Asymmetric hard           1  1:02:03  1:02:03  1:02:03         3.0\n"
            "Rotational easy           1        -        -        -         2.0\n"
            "Rotational normal         2     3:05     3:35     3:35         0.5\n"
            "\n"
            "Days in a row with a finished game: now 3, longest 3\n"
            "\n"
            "Last games        Type        Level      Time  By      Hints\n"
            "2027-01-06 10:00  Rotational  Easy       1:30  Solve       2\n"
            "2027-01-06 09:15  Custom      -         10:00  Solve       0\n"
            "2027-01-05 08:00  Asymmetric  Hard    1:02:03  player      3\n"
            "2027-01-05 23:41  Rotational  Normal     3:05  player      0\n"
            "2027-01-04 10:00  Rotational  Normal     4:05  player      1");
  const std::vector<std::string> later = Lines(Compose(history, Day(2027, 1, 8), true));
  EXPECT_NE(std::find(later.begin(), later.end(), "Days in a row with a finished game: now 0, longest 3"), later.end())
      << "a day without a game ends the run";
}

// A history that could not be read shows no games; the notice says why, once: the caller
// asks for it the first time the page opens.
TEST(StatisticsPageText, AnUnreadableHistoryIsToldOfWhenAskedAndShowsNoGames) {
  auto Refused = [](HistoryProblem problem, size_t line) {
    HistoryReading reading;
    reading.problem = problem;
    reading.problemLine = line;
    return reading;
  };
  constexpr char kKept[] = "It is kept as it is, and no game is recorded in it.\n\n";
  constexpr char kNoGames[] = "No games finished yet.";
  struct Case {
    const char* what;
    HistoryReading history;
    bool tell;
    std::string text;
  } cases[] = {
      {"no history yet", HistoryReading(), true, kNoGames},
      {"a damaged file", Refused(HistoryProblem::kDamaged, 7), true,
       std::string("History file not read: damaged at line 7.\n") + kKept + kNoGames},
      {"a file not ours", Refused(HistoryProblem::kNotOurs, 1), true,
       std::string("History file not read: not a Quorix history.\n") + kKept + kNoGames},
      {"a FIFO", Refused(HistoryProblem::kNotAFile, 0), true,
       std::string("History file not read: not a regular file that can be read.\n") + kKept + kNoGames},
      {"a file too big, told before", Refused(HistoryProblem::kTooBig, 0), false, kNoGames},
  };
  for (const Case& c : cases) EXPECT_EQ(Compose(c.history, Day(2027, 1, 6), c.tell), c.text) << c.what;
}

// The widest and longest page there can be: every type and difficulty, every count and
// time at the most a record holds, the notice and more games than the page lists.
TEST(StatisticsPageText, EveryLineFitsTheBoundsAndTheBufferOfTheirSize) {
  const char* const types[] = {"asymmetric", "rotational", "central", "vertical", "horizontal", "custom"};
  const char* const difficulties[] = {"easy", "normal", "hard"};
  const std::string most = std::to_string(kMaxHistoryCount);
  std::vector<std::string> lines;
  for (const char* type : types)
    for (const char* difficulty : difficulties)
      for (const char* by : {"player", "solve"})
        lines.push_back(std::string("9999-12-31T23:59:59-23:59,") + type + "," + difficulty + ",fiendish," + most +
                        "," + by + "," + most + "," + most);
  HistoryReading history = History(lines);
  history.problem = HistoryProblem::kNotAFile;  // the longest phrase, though such a file gives no records

  const std::string text = Compose(history, Day(9999, 12, 31), true);
  const std::vector<std::string> page = Lines(text);
  EXPECT_LE(page.size(), size_t(kStatisticsPageLines));
  for (const std::string& line : page) EXPECT_LE(line.size(), size_t(kStatisticsPageColumns)) << line;
  EXPECT_EQ(text, Compose(history, Day(9999, 12, 31), true, 1 << 16)) << "nothing left out";
  const auto recent = std::find_if(page.begin(), page.end(), [](const std::string& line) {
    return line.rfind("Last games", 0) == 0;
  });
  ASSERT_NE(recent, page.end());
  EXPECT_EQ(page.end() - recent - 1, std::ptrdiff_t(kRecentGameCount));
  EXPECT_NE(recent[1].find("Custom"), std::string::npos) << "the newest first";
}

// A buffer too small for the page takes whole lines, never a line cut short.
TEST(StatisticsPageText, ASmallBufferTakesWholeLinesOnly) {
  const HistoryReading history = History({"2027-01-04T10:00:00+01:00,central,hard,easy,61,player,0,0"});
  const std::string full = Compose(history, Day(2027, 1, 4), false);
  for (size_t size = 0; size <= full.size() + 1; ++size) {
    const std::string text = Compose(history, Day(2027, 1, 4), false, size);
    ASSERT_LT(text.size(), std::max<size_t>(size, 1)) << size;
    const bool whole = text.empty() || text == full || full.compare(0, text.size() + 1, text + "\n") == 0;
    EXPECT_TRUE(whole) << size << ": \"" << text << "\"";
  }
  EXPECT_EQ(Compose(history, Day(2027, 1, 4), false, full.size() + 1), full);
}

}  // namespace
