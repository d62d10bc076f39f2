/*
 * Fills finished games by hand and compares the text composed from each with the exact words
 * expected. The first line gives the best and average times, the second tells whether the game was
 * recorded and why a best time was or was not set. A second test covers a buffer too small for the
 * text.
 */
#include "scene/finished_game_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// One more game is finished than solved by the player, so the two counts differ in each case. With
// 0 solved there is still one finished game, yet the text must say "No best time yet".
FinishedGame Finish(HistoryAppend append, GameEnding ending, bool newBest, uint32_t solvedByPlayer, uint32_t best,
                    double average) {
  FinishedGame game;
  game.append = append;
  game.record.ending = ending;
  game.newBestTime = newBest;
  game.statistics.gamesFinished = solvedByPlayer + 1;
  game.statistics.solvedByPlayer = solvedByPlayer;
  game.statistics.bestSeconds = best;
  game.statistics.averageSeconds = average;
  return game;
}

// Hours appear only when needed (3723 s is 1:02:03) and an average of 90.5 s rounds up to 1:31. A
// failed write takes precedence over a new best time: the 5 s case sets both and must only report
// the failure.
TEST(FinishedGameText, BestAndAverageThenWhetherTheGameWasRecorded) {
  constexpr auto kRecorded = HistoryAppend::kRecorded;
  constexpr auto kPlayer = GameEnding::kSolvedByPlayer, kSolve = GameEnding::kSolvedBySolve;
  struct Case {
    FinishedGame game;
    const char* text;
  } cases[] = {
      {Finish(kRecorded, kPlayer, true, 1, 245, 245), "Best 4:05  Average 4:05\nNew best time! Recorded."},
      {Finish(kRecorded, kPlayer, false, 3, 61, 90.5), "Best 1:01  Average 1:31\nRecorded in the history."},
      {Finish(kRecorded, kSolve, false, 2, 3723, 4000), "Best 1:02:03  Average 1:06:40\nRecorded; Solve: no best time."},
      {Finish(kRecorded, kSolve, false, 0, 0, 0), "No best time yet\nRecorded; Solve: no best time."},
      {Finish(HistoryAppend::kWriteFailed, kPlayer, true, 1, 5, 5), "Best 0:05  Average 0:05\nNot recorded: could not write."},
      {Finish(HistoryAppend::kRecordInvalid, kPlayer, false, 1, 5, 5),
       "Best 0:05  Average 0:05\nNot recorded: could not write."},
      {Finish(HistoryAppend::kFileKept, kSolve, false, 0, 0, 0), "No best time yet\nNot recorded: history unreadable"},
      {Finish(kRecorded, kPlayer, false, 9, 359999, 359999), "Best 99:59:59  Average 99:59:59\nRecorded in the history."},
  };
  for (const Case& c : cases) {
    char text[256];
    ComposeFinishedGameText(text, sizeof text, c.game);
    EXPECT_STREQ(text, c.text);
    // The column limit holds for a line, not for the whole text, so the text is split at its
    // newlines first.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), size_t(kFinishedGameTextColumns)) << line;
  }
}

TEST(FinishedGameText, ASmallBufferIsCutShortAndTerminated) {
  char text[8] = "xxxxxxx";
  // Eight bytes hold seven characters and the terminator, which cuts the time 0:05 after its
  // colon.
  ComposeFinishedGameText(text, sizeof text, Finish(HistoryAppend::kRecorded, GameEnding::kSolvedByPlayer, true, 1, 5, 5));
  EXPECT_STREQ(text, "Best 0:");
  // With size 0 there is no room even for a terminator, so the earlier text has to survive.
  ComposeFinishedGameText(text, 0, FinishedGame());
  EXPECT_STREQ(text, "Best 0:") << "no byte written";
}

}  // namespace
