// The record a finished game gives the history, and what it adds to the games before it.
#include "game/finished_game_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/symmetry_orbits.h"

namespace {

// A complete valid grid.
int GridDigit(int cell) {
  const int row = cell / 9, col = cell % 9;
  // Each row shifts the digits by 3 and each band by 1 more, which keeps rows, columns and boxes
  // free of repeats: row 0 starts with 1, row 1 with 4, row 3 with 2. Cell 40 gets 17 % 9 + 1 = 9.
  return (row * 3 + row / 3 + col) % 9 + 1;
}

// The solved board of the complete grid whose cells for which `given` holds are givens.
std::unique_ptr<PuzzleBoard> SolvedBoard(bool (*given)(int cell), float seconds) {
  // Digits and solution are equal in every cell, as on a finished board; only givenFlags tells the
  // givens from the cells the player filled.
  auto board = std::make_unique<PuzzleBoard>();
  for (int cell = 0; cell < 81; ++cell) {
    board->solution[cell] = board->cellDigits[cell] = GridDigit(cell);
    board->givenFlags[cell] = given(cell) ? 1 : 0;
  }
  board->elapsedSeconds = seconds;
  board->solved = 1;
  return board;
}

// Builds the expected text independently of the record: 81 characters in cell order, with a dot
// for a cell that was not given.
std::string GivensOf(bool (*given)(int cell)) {
  std::string line;
  for (int cell = 0; cell < 81; ++cell) line += given(cell) ? char('0' + GridDigit(cell)) : '.';
  return line;
}

// The single empty cell has one digit left, so the rating must be the easiest whatever difficulty
// the settings name.
bool AllButOne(int cell) { return cell != 40; }
bool NoCell(int) { return false; }
// The first row empty: singles fill it.
bool AllButRowZero(int cell) { return cell >= 9; }

LocalDateTime Moment() {
  LocalDateTime moment;
  moment.year = 2027;
  moment.month = 1;
  moment.day = 5;
  moment.hour = 23;
  moment.minute = 41;
  moment.second = 7;
  moment.utcOffsetMinutes = 60;
  return moment;
}

// The settings' type is recorded unless it is custom, when the pattern of the givens decides, or
// there are no givens, when the type is custom although the settings say 1. Seconds are cut, not
// rounded: 125.9 gives 125 and 0.4 gives 0.
TEST(FinishedGameRecord, TakesTheShownTypeTheRatingOfTheGivensTheClockAndTheCounts) {
  struct Case {
    const char* what;
    bool (*given)(int);
    int settingsType, difficulty;
    float seconds;
    GameEnding ending;
    PlayCounts counts;
    int type;
    PuzzleRating rating;
    uint32_t recordedSeconds;
  } cases[] = {
      {"a generated puzzle, the type of the settings", AllButOne, 2, 0, 125.9f, GameEnding::kSolvedByPlayer, {0, 3},
       2, PuzzleRating::kEasy, 125},
      {"the settings name custom: the givens' own pattern", AllButOne, kSymmetryCustom, 2, 0.4f,
       GameEnding::kSolvedBySolve, {1, 0}, SymmetryOfGivens(SolvedBoard(AllButOne, 0)->givenFlags),
       PuzzleRating::kEasy, 0},
      {"a custom puzzle: no givens, rated as its empty givens", NoCell, 1, 1, 61, GameEnding::kSolvedByPlayer,
       {0, 0}, kSymmetryCustom, PuzzleRating::kMany, 61},
      {"a time past every count stops at the largest", AllButRowZero, 0, 1, 1e12f, GameEnding::kSolvedByPlayer,
       {4000000000u, kMaxHistoryCount + 1}, 0, PuzzleRating::kEasy, kMaxHistoryCount},
  };
  for (const Case& c : cases) {
    const auto board = SolvedBoard(c.given, c.seconds);
    const HistoryRecord r = FinishedGameRecord(*board, c.settingsType, c.difficulty, c.ending, c.counts, Moment());
    EXPECT_EQ(r.symmetryType, c.type) << c.what;
    EXPECT_EQ(r.difficulty, c.difficulty) << c.what;
    EXPECT_EQ(r.rating, c.rating) << c.what;
    EXPECT_EQ(r.playingSeconds, c.recordedSeconds) << c.what;
    EXPECT_EQ(r.ending, c.ending) << c.what;
    // kMaxHistoryCount + 1 is the smallest count that has to be cut, so the limit itself is tested
    // as well as values far from it.
    EXPECT_EQ(r.hintsUsed, std::min(c.counts.hintsUsed, kMaxHistoryCount)) << c.what;
    EXPECT_EQ(r.undosUsed, std::min(c.counts.undosUsed, kMaxHistoryCount)) << c.what;
    EXPECT_EQ(std::string(r.givens), GivensOf(c.given)) << c.what;
    EXPECT_EQ(r.ended.hour, 23) << c.what;
    // Whatever the game, a line the history reads back.
    HistoryRecord read;
    // Parsing must also accept the records whose time and counts were cut to the limit.
    const std::string line = FormatHistoryLine(r);
    EXPECT_TRUE(ParseHistoryLine(line.data(), line.size(), &read)) << c.what << ": " << line;
  }
}

// Sets only what the summary is computed from; the other fields keep their defaults.
HistoryRecord Game(uint8_t type, uint8_t difficulty, uint32_t seconds, GameEnding ending = GameEnding::kSolvedByPlayer) {
  HistoryRecord record;
  record.symmetryType = type;
  record.difficulty = difficulty;
  record.playingSeconds = seconds;
  record.ending = ending;
  return record;
}

// The earlier list does not contain the game itself, so the summary has to add it. Three of the
// five earlier games are of type 1 and difficulty 1, which makes four with this one; the other two
// share only one of the two values and must not count.
TEST(FinishedGameSummary, CountsThisGameAmongThoseOfItsTypeAndDifficulty) {
  const std::vector<HistoryRecord> earlier = {
      Game(1, 1, 300), Game(1, 1, 200), Game(1, 1, 90, GameEnding::kSolvedBySolve),
      Game(2, 1, 60),  Game(1, 0, 50),
  };
  struct Case {
    const char* what;
    std::vector<HistoryRecord> earlier;
    HistoryRecord game;
    bool newBest;
    uint32_t finished, best;
    // Games ended by Solve count as finished but give no time. With 300 and 200 by the player and
    // 90 by Solve, a further Solve in 10 seconds leaves the best at 200 and the average at 500 / 2
    // = 250.
    double average;
  } cases[] = {
      {"faster than every earlier one", earlier, Game(1, 1, 199), true, 4, 199, (300 + 200 + 199) / 3.0},
      {"as fast as the best is no new best", earlier, Game(1, 1, 200), false, 4, 200, 700 / 3.0},
      {"slower", earlier, Game(1, 1, 400), false, 4, 200, 300},
      {"a Solve faster than all counts in no time", earlier, Game(1, 1, 10, GameEnding::kSolvedBySolve), false, 4,
       200, 250},
      {"the first of its kind", earlier, Game(3, 2, 500), true, 1, 500, 500},
      {"the first after games only Solve finished", {Game(4, 0, 10, GameEnding::kSolvedBySolve)}, Game(4, 0, 700),
       true, 2, 700, 700},
      {"a first game by Solve has no time at all", {}, Game(0, 0, 70, GameEnding::kSolvedBySolve), false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // A failed write is passed in to show that the statistics do not depend on the game having
    // been stored, and that the result of the append is handed on unchanged.
    const FinishedGame summary = SummariseFinishedGame(c.game, HistoryAppend::kWriteFailed, c.earlier);
    // Only a strictly shorter time is a new best, and so is the first time a player sets for that
    // type and difficulty.
    EXPECT_EQ(summary.newBestTime, c.newBest) << c.what;
    EXPECT_EQ(summary.statistics.gamesFinished, c.finished) << c.what;
    EXPECT_EQ(summary.statistics.bestSeconds, c.best) << c.what;
    // With no timed game at all the average is expected to be 0, so an empty set must not end in a
    // division by zero.
    EXPECT_DOUBLE_EQ(summary.statistics.averageSeconds, c.average) << c.what;
    EXPECT_EQ(summary.append, HistoryAppend::kWriteFailed) << c.what;
    EXPECT_EQ(summary.record.playingSeconds, c.game.playingSeconds) << c.what;
  }
}

}  // namespace
