/*
 * Checks the figures drawn from a player's finished games: statistics per group, day streaks, the
 * recent list and the text of a playing time. The statistics and streak tests write their games as
 * lines of the history file and pass them through DecodeHistory, so a change to the file format
 * can break them as well as a change to the arithmetic. The recent-games test builds its records
 * directly, and the time test needs none.
 */
#include "io/history_statistics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A fixture history, one line per game, read as the game reads its file.
std::vector<HistoryRecord> Fixture(const std::vector<std::string>& lines) {
  const std::string givens(81, '.');
  std::string text = std::string(kHistoryHeader) + "\n";
  for (const std::string& line : lines) text += line + "," + givens + "\n";
  const HistoryReading reading = DecodeHistory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns one. After a failure here the test goes on with whatever records it got.
  EXPECT_EQ(reading.problem, HistoryProblem::kNone);
  EXPECT_EQ(reading.records.size(), lines.size());
  return reading.records;
}

LocalDateTime Day(int year, int month, int day) {
  LocalDateTime moment;
  moment.year = int16_t(year);
  moment.month = uint8_t(month);
  moment.day = uint8_t(day);
  return moment;
}

// A game's group comes from the third field, not the fourth: the easy,moderate game of 500 s
// counts among the easy ones. The seventh field is the one summed for hintsPerGame.
const std::vector<std::string> kGames = {
    "2027-01-01T10:00:00+01:00,asymmetric,easy,easy,300,player,0,1",
    "2027-01-01T11:00:00+01:00,asymmetric,easy,easy,100,player,1,0",
    "2027-01-02T09:00:00+01:00,asymmetric,easy,easy,200,player,0,0",
    "2027-01-02T10:00:00+01:00,asymmetric,easy,easy,50,solve,3,0",     // no time of its own
    "2027-01-03T10:00:00+01:00,rotational,easy,moderate,500,player,2,0",
    "2027-01-03T12:00:00+01:00,asymmetric,hard,hard,1000,player,0,4",
    "2027-01-04T12:00:00+01:00,asymmetric,hard,fiendish,4000,solve,0,0",
};

TEST(HistoryStatistics, BestAverageAndMedianCountOnlyGamesThePlayerSolved) {
  const std::vector<HistoryRecord> records = Fixture(kGames);
  struct Case {
    const char* what;
    HistoryGroup group;
    uint32_t finished, solved, best;
    // For "every type, easy" the player's own times are 100, 200, 300 and 500, so the average is
    // 1100 / 4 = 275 and the median, with an even count, (200 + 300) / 2 = 250. Hints count over
    // all finished games, those ended by solve too: (0 + 1 + 0 + 3 + 2) / 5 = 1.2. A group without
    // games, such as {0, 1}, gives 0 for every figure.
    double average, median, hintsPerGame;
  } cases[] = {
      {"asymmetric easy", {0, 0}, 4, 3, 100, 200, 200, 1.0},
      {"every type, easy", {kEveryValue, 0}, 5, 4, 100, 275, 250, 1.2},
      {"hard", {kEveryValue, 2}, 2, 1, 1000, 1000, 1000, 0},
      {"every game", {}, 7, 5, 100, 420, 300, 6.0 / 7},
      {"solved only by Solve", {0, 1}, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const GroupStatistics s = StatisticsOf(records, c.group);
    EXPECT_EQ(s.gamesFinished, c.finished) << c.what;
    EXPECT_EQ(s.solvedByPlayer, c.solved) << c.what;
    EXPECT_EQ(s.bestSeconds, c.best) << c.what;
    EXPECT_DOUBLE_EQ(s.averageSeconds, c.average) << c.what;
    EXPECT_DOUBLE_EQ(s.medianSeconds, c.median) << c.what;
    EXPECT_DOUBLE_EQ(s.hintsPerGame, c.hintsPerGame) << c.what;
  }
  const GroupStatistics onlySolve = StatisticsOf(records, {kEveryValue, 2});
  EXPECT_EQ(onlySolve.bestSeconds, 1000u) << "the 4000 s of \"Solve\" is not a time";
}

TEST(HistoryStatistics, StreaksCountLocalDaysAcrossMidnightAndEndAtAMissedDay) {
  struct Case {
    const char* what;
    std::vector<std::string> games;
    LocalDateTime today;
    // The current run may end today or yesterday and is 0 once both days lack a game; the longest
    // may lie anywhere in the file. Games on 1, 2, 3 and 5 January with today the 5th give 1 and
    // 3. A day counts once and file order does not matter: 3, 1, 2, 2 January is a run of 3.
    uint32_t current, longest;
  } cases[] = {
      {"no game", {}, Day(2027, 1, 5), 0, 0},
      {"across midnight",
       {"2027-01-01T23:59:30+00:00,central,easy,easy,60,player,0,0",
        "2027-01-02T00:00:10+00:00,central,easy,easy,60,player,0,0"},
       Day(2027, 1, 2), 2, 2},
      {"a missed day breaks the run",
       {"2027-01-01T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-02T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-03T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-05T12:00:00+00:00,central,easy,easy,60,player,0,0"},
       Day(2027, 1, 5), 1, 3},
      {"today without a game yet keeps yesterday's run",
       {"2027-01-03T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-04T12:00:00+00:00,central,easy,easy,60,player,0,0"},
       Day(2027, 1, 5), 2, 2},
      {"two days without a game end it",
       {"2027-01-03T12:00:00+00:00,central,easy,easy,60,player,0,0"}, Day(2027, 1, 5), 0, 1},
      // 00:30 at +01:00 is still the 27th in UTC, and 23:30 at -01:00 already the 30th:
      // each game counts on the day its own clock showed.
      {"clocks an hour apart",
       {"2027-03-27T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-03-28T00:30:00+01:00,central,easy,easy,60,player,0,0",
        "2027-03-29T23:30:00-01:00,central,easy,easy,60,player,0,0"},
       Day(2027, 3, 29), 3, 3},
      // Both games of the 27th are on another day in UTC: the 26th and the 28th.
      {"the offset's own day, not UTC's",
       {"2027-03-26T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-03-27T00:30:00+01:00,central,easy,easy,60,player,0,0",
        "2027-03-27T23:45:00-01:00,central,easy,easy,60,player,0,0"},
       Day(2027, 3, 27), 2, 2},
      {"over the end of a leap February and a year",
       {"2024-02-28T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2024-02-29T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2024-03-01T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2026-12-31T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-01T12:00:00+00:00,central,easy,easy,60,player,0,0"},
       Day(2027, 1, 1), 2, 3},
      {"games out of order, two on a day",
       {"2027-01-03T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-01T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-02T12:00:00+00:00,central,easy,easy,60,player,0,0",
        "2027-01-02T13:00:00+00:00,central,easy,easy,60,player,0,0"},
       Day(2027, 1, 3), 3, 3},
  };
  for (const Case& c : cases) {
    const DayStreaks streaks = StreaksOf(Fixture(c.games), c.today);
    EXPECT_EQ(streaks.current, c.current) << c.what;
    EXPECT_EQ(streaks.longest, c.longest) << c.what;
  }
}

TEST(HistoryStatistics, TheRecentGamesAreTheLastOfTheFileNewestFirst) {
  std::vector<HistoryRecord> records(12);
  // The playing time serves as the record's number, 0 to 11, so ten recent games run from 11 down
  // to 2.
  for (size_t i = 0; i < records.size(); ++i) records[i].playingSeconds = uint32_t(i);
  const std::vector<const HistoryRecord*> recent = RecentGames(records);
  ASSERT_EQ(recent.size(), kRecentGameCount);
  EXPECT_EQ(recent.front()->playingSeconds, 11u);
  EXPECT_EQ(recent.back()->playingSeconds, 2u);
  // Fewer games than the limit are all returned. Only the size is read, since the temporary vector
  // is gone after this statement.
  EXPECT_EQ(RecentGames(std::vector<HistoryRecord>(3)).size(), 3u);
}

TEST(HistoryStatistics, TimesReadAsMinutesAndSecondsThenHours) {
  // Seconds are rounded before they are split, so 59.5 becomes 1:00 and not 0:60. Negative times
  // show as 0:00 and huge ones are capped: 277777777777:46:40 is 10^15 seconds.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, "0:00"},       {5, "0:05"},         {59.4, "0:59"},        {59.5, "1:00"},
               {245, "4:05"},     {3599, "59:59"},     {3600, "1:00:00"},     {3723, "1:02:03"},
               {360000, "100:00:00"}, {-3, "0:00"},    {1e300, "277777777777:46:40"}};
  for (const auto& c : cases) EXPECT_EQ(FormatPlayingTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
