#pragma once
#include <cstddef>

#include "io/history_record.h"
#include "io/local_date_time.h"

// The statistics page's text, from the history as read and today's local date, one line
// per row, numbers right-aligned in columns:
// - when `tellProblem` and the history could not be read, a notice of why (its line for a
//   damaged file) and that the file is kept and no game is recorded, then a blank line;
// - "No games finished yet." for a history without records; otherwise
// - a table of games finished, best, average and median time and hints per game: a row per
//   difficulty of the generated puzzles, one for the custom puzzles, one for every game,
//   then a row per type and difficulty that has games; a time of no game the player solved
//   (and the hints of no game) shows as "-";
// - the current and the longest run of days with a finished game;
// - the last kRecentGameCount games, the newest first: when they ended (their own local
//   clock), type, difficulty, time, whether the player or "Solve" finished them, hints.
// Written into `out` (`size` bytes, the caller's) whole lines at a time: a line that does
// not fit is left out with every line after it, and the text always ends in a NUL. With
// kStatisticsPageTextSize bytes nothing is left out.
void ComposeStatisticsPageText(char* out, size_t size, const HistoryReading& history, const LocalDateTime& today,
                               bool tellProblem);

// The most characters a line holds, whatever the history: the widest table row has a
// label of 17, a count of 10 digits (any uint32), three times of 12 ("277777:46:39",
// kMaxHistoryCount seconds) and 11 for the hints per game, each column after the first
// two spaces off. At 1024 x 768 the page shows every line at the font's own 8 x 16 pixels
// per glyph: 84 columns take 672 pixels of the width, kStatisticsPageLines 624 of the height.
constexpr int kStatisticsPageColumns = 84;
// The most lines: the notice (3), the table's header, its 5 rows over types, a blank, 15
// rows of a type and difficulty, a blank, the days, a blank, the last games' header and
// 10 games.
constexpr int kStatisticsPageLines = 39;
// A buffer that takes every line with its line end, and the NUL.
constexpr size_t kStatisticsPageTextSize = size_t(kStatisticsPageLines) * (kStatisticsPageColumns + 1) + 1;
