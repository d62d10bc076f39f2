#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/logical_solver.h"
#include "io/local_date_time.h"

// The history of finished games: one CSV line per game, after a header line, in UTF-8
// (every field is ASCII), as a spreadsheet opens it. The columns, in order:
//   ended       local date and time with its UTC offset, "2027-01-05T23:41:07+01:00"
//   type        asymmetric, rotational, central, vertical, horizontal or custom
//   difficulty  easy, normal or hard
//   rating      a rating name of the logical solver (RatingName), e.g. "moderate"
//   seconds     the playing time in whole seconds
//   solved_by   "player", or "solve" when the "Solve" command finished the board
//   hints       hints used
//   undos       undos used
//   givens      the puzzle's givens, 81 characters, '1'-'9' and '.' for an empty cell
// The givens come last, so that a line cut short anywhere never reads as a whole record.

// The history's header line, without its line end.
constexpr char kHistoryHeader[] = "ended,type,difficulty,rating,seconds,solved_by,hints,undos,givens";
// The largest history file read; a bigger one is refused (about 150,000 games).
constexpr size_t kMaxHistoryFileBytes = size_t(16) << 20;
// The largest count a record's time, hints and undos may hold.
constexpr uint32_t kMaxHistoryCount = 999999999;

enum class GameEnding : uint8_t {
  kSolvedByPlayer,
  kSolvedBySolve,  // the "Solve" command filled the board: it counts in no best time
};

// One finished game.
struct HistoryRecord {
  LocalDateTime ended;
  uint8_t symmetryType = 0;  // 0 asymmetric .. 5 custom, as in the settings
  uint8_t difficulty = 1;    // 0 easy, 1 normal, 2 hard
  PuzzleRating rating = PuzzleRating::kEasy;
  uint32_t playingSeconds = 0;
  GameEnding ending = GameEnding::kSolvedByPlayer;
  uint32_t hintsUsed = 0;
  uint32_t undosUsed = 0;
  char givens[82] = {};  // 81 characters and a NUL
};

// Why a history file is not read; with any but kNone the game keeps the file as it is
// and records nothing in it.
enum class HistoryProblem : uint8_t {
  kNone,
  kNotOurs,    // its first line is not the header
  kDamaged,    // a line that is neither a record nor a record cut short
  kTooBig,     // longer than kMaxHistoryFileBytes
  kNotAFile,   // a folder, a FIFO, a device, or a file that cannot be opened
};

// What reading a history file found. Records keep the file's order, oldest first.
struct HistoryReading {
  std::vector<HistoryRecord> records;
  HistoryProblem problem = HistoryProblem::kNone;
  size_t problemLine = 0;     // 1-based line of a kDamaged file
  size_t tornLines = 0;       // records cut short by a crash, skipped
  bool endsMidLine = false;   // the last line has no line end: a new record starts anew
};

// The text of a record's line, without its line end; every field in range is written as
// the reader reads it back.
std::string FormatHistoryLine(const HistoryRecord& record);
// Reads one line (without its '\n'; a trailing '\r' is allowed) into `record`; false, with
// `record` in no particular state, when it is not exactly a record of the columns above.
bool ParseHistoryLine(const char* line, size_t length, HistoryRecord* record);
// Reads a history file's bytes. Empty bytes are an empty history. A UTF-8 byte-order mark
// and CR LF line ends are accepted. A line cut short by a crash (the start of a record:
// its fields so far well formed, the last one perhaps partial, or nothing but zero bytes)
// is skipped, whether it ends the file or a later record was appended after it; the file's
// last line may also be a whole record without its line end.
HistoryReading DecodeHistory(const uint8_t* bytes, size_t length);
// The header and every record of `reading`, one line each, ending in '\n': the history as
// the game would have written it, without the lines it skipped.
std::string FormatHistoryCsv(const HistoryReading& reading);
// A short English phrase for `problem`, e.g. "not a Quorix history"; a static string.
const char* HistoryProblemText(HistoryProblem problem);
