/*
 * Turns the history of finished games into the plain text of the statistics page. PageLines
 * gathers the lines: a notice if one is wanted, then either a single sentence for an empty history
 * or the summary table, the day streaks and the recent games. Both tables are collected as cells
 * first and spaced by AddTableLines, because a column's width is known only once all its rows are.
 * ComposeStatisticsPageText then copies the lines into the caller's buffer.
 */
#include "scene/statistics_page_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/symmetry_orbits.h"
#include "io/history_statistics.h"

namespace {

constexpr int kColumnGap = 2;
constexpr int kDifficultyCount = 3;
constexpr char kNone[] = "-";

// Indexed by symmetry type, so the order must follow the type values. The code below relies on
// kSymmetryCustom being the last of them.
const char* const kTypeNames[] = {"Asymmetric", "Rotational", "Central", "Vertical", "Horizontal", "Custom"};
const char* const kDifficultyNames[] = {"Easy", "Normal", "Hard"};
const char* const kDifficultyWords[] = {"easy", "normal", "hard"};

// A record's value outside the table, such as a difficulty of 3, shows as "?" instead of reading
// past the end.
const char* Pick(const char* const* table, int count, int index) {
  return index >= 0 && index < count ? table[index] : "?";
}

// Rows of cells laid out in columns as wide as their widest cell; the first column's cells
// stand at its left, the others' as `rightAligned` says. A row of no cells is a blank line.
struct Table {
  std::vector<bool> rightAligned;
  std::vector<std::vector<std::string>> rows;
};

// A row may have fewer cells than `rightAligned` has entries, but not more, since its cells index
// `widths`.
std::vector<size_t> ColumnWidths(const Table& table) {
  std::vector<size_t> widths(table.rightAligned.size(), 0);
  for (const auto& row : table.rows)
    for (size_t column = 0; column < row.size(); ++column) widths[column] = std::max(widths[column], row[column].size());
  return widths;
}

void AddTableLines(const Table& table, std::vector<std::string>* lines) {
  const std::vector<size_t> widths = ColumnWidths(table);
  for (const auto& row : table.rows) {
    std::string line;
    for (size_t column = 0; column < row.size(); ++column) {
      if (column > 0) line.append(kColumnGap, ' ');
      // Cannot go below zero, as the column is at least as wide as this cell. In a column 8 wide,
      // a right-aligned "12" gets six spaces before it.
      const std::string padding(widths[column] - row[column].size(), ' ');
      line += table.rightAligned[column] ? padding + row[column] : row[column] + padding;
    }
    // The last column may stand at its left: no spaces after the text.
    line.erase(line.find_last_not_of(' ') + 1);
    // A row of no cells arrives here as an empty line: npos + 1 wraps to 0, which the erase
    // accepts.
    lines->push_back(line);
  }
}

std::string Count(uint32_t count) { return std::to_string(count); }

std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::vector<std::string> StatisticsRow(const std::string& label, const GroupStatistics& group) {
  // Times count only games the player solved. A group finished only by "Solve" shows dashes for
  // its times but still has its count and hints.
  const bool timed = group.solvedByPlayer > 0;
  return {label,
          Count(group.gamesFinished),
          timed ? FormatPlayingTime(group.bestSeconds) : kNone,
          timed ? FormatPlayingTime(group.averageSeconds) : kNone,
          timed ? FormatPlayingTime(group.medianSeconds) : kNone,
          group.gamesFinished > 0 ? Decimal(group.hintsPerGame) : kNone};
}

// The records of the generated puzzles: a custom puzzle's difficulty is only the setting
// that stood while the player made it up.
std::vector<HistoryRecord> GeneratedGames(const std::vector<HistoryRecord>& records) {
  std::vector<HistoryRecord> generated;
  std::copy_if(records.begin(), records.end(), std::back_inserter(generated),
               [](const HistoryRecord& record) { return record.symmetryType != kSymmetryCustom; });
  return generated;
}

void AddStatisticsTable(const std::vector<HistoryRecord>& records, std::vector<std::string>* lines) {
  Table table{{false, true, true, true, true, true}, {{"", "Finished", "Best", "Average", "Median", "Hints/game"}}};
  // Only the difficulty rows use this list; the custom row and "All games" read the full records.
  const std::vector<HistoryRecord> generated = GeneratedGames(records);
  for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
    table.rows.push_back(StatisticsRow(kDifficultyNames[difficulty], StatisticsOf(generated, {kEveryValue, difficulty})));
  table.rows.push_back(StatisticsRow(kTypeNames[kSymmetryCustom], StatisticsOf(records, {kSymmetryCustom, kEveryValue})));
  table.rows.push_back(StatisticsRow("All games", StatisticsOf(records, {kEveryValue, kEveryValue})));
  // Sets the totals apart from the rows by type and difficulty.
  table.rows.push_back({});
  for (int type = 0; type < kSymmetryCustom; ++type)
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
      // The type stays below kSymmetryCustom here, so the full records serve as well as the
      // generated ones.
      const GroupStatistics group = StatisticsOf(records, {type, difficulty});
      if (group.gamesFinished == 0) continue;
      table.rows.push_back(StatisticsRow(std::string(kTypeNames[type]) + " " + kDifficultyWords[difficulty], group));
    }
  // No row followed the blank one, as when every game was custom. It has to go, because PageLines
  // adds its own blank line after the table.
  if (table.rows.back().empty()) table.rows.pop_back();
  AddTableLines(table, lines);
}

std::string DaysLine(const DayStreaks& streaks) {
  return "Days in a row with a finished game: now " + Count(streaks.current) + ", longest " + Count(streaks.longest);
}

std::string EndedText(const LocalDateTime& ended) {
  char text[32];
  // Zero padding keeps every part at its width: nine hours and five minutes show as 09:05.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", int(ended.year), int(ended.month), int(ended.day),
                int(ended.hour), int(ended.minute));
  return text;
}

void AddRecentGames(const std::vector<HistoryRecord>& records, std::vector<std::string>* lines) {
  Table table{{false, false, false, true, false, true}, {{"Last games", "Type", "Level", "Time", "By", "Hints"}}};
  for (const HistoryRecord* game : RecentGames(records)) {
    // A custom puzzle shows a dash for its level, whatever difficulty its record holds.
    const bool custom = game->symmetryType == kSymmetryCustom;
    // Every ending other than kSolvedBySolve is put down to the player.
    table.rows.push_back({EndedText(game->ended), Pick(kTypeNames, kSymmetryCustom + 1, game->symmetryType),
                          custom ? kNone : Pick(kDifficultyNames, kDifficultyCount, game->difficulty),
                          FormatPlayingTime(game->playingSeconds),
                          game->ending == GameEnding::kSolvedBySolve ? "Solve" : "player", Count(game->hintsUsed)});
  }
  AddTableLines(table, lines);
}

void AddProblemNotice(const HistoryReading& history, std::vector<std::string>* lines) {
  std::string why = std::string("History file not read: ") + HistoryProblemText(history.problem);
  // The line number is added for a damaged file only; other problems show just their text.
  if (history.problem == HistoryProblem::kDamaged) why += " at line " + std::to_string(history.problemLine);
  lines->push_back(why + ".");
  lines->push_back("It is kept as it is, and no game is recorded in it.");
  lines->push_back("");
}

std::vector<std::string> PageLines(const HistoryReading& history, const LocalDateTime& today, bool tellProblem) {
  std::vector<std::string> lines;
  // The notice does not end the page: the records, or the sentence for having none, still follow
  // it.
  if (tellProblem && history.problem != HistoryProblem::kNone) AddProblemNotice(history, &lines);
  if (history.records.empty()) {
    lines.push_back("No games finished yet.");
    return lines;
  }
  AddStatisticsTable(history.records, &lines);
  lines.push_back("");
  lines.push_back(DaysLine(StreaksOf(history.records, today)));
  lines.push_back("");
  AddRecentGames(history.records, &lines);
  return lines;
}

}  // namespace

void ComposeStatisticsPageText(char* out, size_t size, const HistoryReading& history, const LocalDateTime& today,
                               bool tellProblem) {
  // With no bytes at all there is no room even for the NUL.
  if (size == 0) return;
  size_t used = 0;
  bool first = true;
  for (const std::string& line : PageLines(history, today, tellProblem)) {
    // The line end is counted with the line after it, so the text does not finish with one.
    const size_t needed = line.size() + (first ? 0 : 1);
    // The extra 1 keeps room for the NUL. With 10 bytes, a line of 4 fits, but a second of 5 needs
    // 4 + 6 + 1 = 11 and stops the copy. Stopping, not skipping, keeps a shorter later line from
    // following a gap.
    if (used + needed + 1 > size) break;
    if (!first) out[used++] = '\n';
    std::memcpy(out + used, line.data(), line.size());
    used += line.size();
    first = false;
  }
  out[used] = '\0';
}
