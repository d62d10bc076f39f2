#include "io/history_record.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kColumnCount = 9;
constexpr size_t kGivensLength = 81;
// "2027-01-05T23:41:07+01:00"
constexpr size_t kDateTimeLength = 25;
constexpr int kMaxOffsetHours = 23;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr size_t kByteOrderMarkLength = sizeof kByteOrderMark - 1;

// The words of the type and difficulty columns, as quorix-puzzle's options spell them.
const char* const kTypeWords[] = {"asymmetric", "rotational", "central", "vertical", "horizontal", "custom"};
const char* const kDifficultyWords[] = {"easy", "normal", "hard"};
const char* const kEndingWords[] = {"player", "solve"};

// A field of a line: its first character and its length.
struct Field {
  const char* text;
  size_t length;
};

bool Equals(Field field, const char* word) {
  return std::strlen(word) == field.length && std::memcmp(field.text, word, field.length) == 0;
}

// The index of `field` among `words`, or -1.
template <size_t N>
int FindWord(Field field, const char* const (&words)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (Equals(field, words[i])) return int(i);
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole decimal number of `field`, at most `max`.
bool ParseNumber(Field field, uint32_t max, uint32_t* value) {
  constexpr size_t kMaxDigits = 9;
  if (field.length == 0 || field.length > kMaxDigits) return false;
  uint32_t v = 0;
  for (size_t i = 0; i < field.length; ++i) {
    if (!IsDigit(field.text[i])) return false;
    v = v * 10 + uint32_t(field.text[i] - '0');
  }
  if (v > max) return false;
  *value = v;
  return true;
}

// The number of the `count` digits at `text`, which must all be digits.
bool ParseDigits(const char* text, size_t count, int* value) {
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!IsDigit(text[i])) return false;
    v = v * 10 + (text[i] - '0');
  }
  *value = v;
  return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool ParseDateTime(Field field, LocalDateTime* out) {
  if (field.length != kDateTimeLength) return false;
  const char* t = field.text;
  if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' || t[22] != ':') return false;
  if (t[19] != '+' && t[19] != '-') return false;
  int year, month, day, hour, minute, second, offsetHours, offsetMinutes;
  if (!ParseDigits(t, 4, &year) || !ParseDigits(t + 5, 2, &month) || !ParseDigits(t + 8, 2, &day) ||
      !ParseDigits(t + 11, 2, &hour) || !ParseDigits(t + 14, 2, &minute) || !ParseDigits(t + 17, 2, &second) ||
      !ParseDigits(t + 20, 2, &offsetHours) || !ParseDigits(t + 23, 2, &offsetMinutes))
    return false;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59 || offsetHours > kMaxOffsetHours || offsetMinutes > 59)
    return false;
  out->year = int16_t(year);
  out->month = uint8_t(month);
  out->day = uint8_t(day);
  out->hour = uint8_t(hour);
  out->minute = uint8_t(minute);
  out->second = uint8_t(second);
  const int offset = offsetHours * 60 + offsetMinutes;
  out->utcOffsetMinutes = int16_t(t[19] == '-' ? -offset : offset);
  return true;
}

// Any name the engine gives a rating, so that a rating it gains later reads without a
// change here; RatingName gives "" past the last one.
bool ParseRating(Field field, PuzzleRating* rating) {
  for (unsigned i = 0;; ++i) {
    const char* name = RatingName(PuzzleRating(i));
    if (name[0] == '\0') return false;
    if (Equals(field, name)) {
      *rating = PuzzleRating(i);
      return true;
    }
  }
}

bool IsGivenCharacter(char c) { return c == '.' || (c >= '1' && c <= '9'); }

bool ParseGivens(Field field, char (&givens)[82]) {
  if (field.length != kGivensLength) return false;
  for (size_t i = 0; i < kGivensLength; ++i)
    if (!IsGivenCharacter(field.text[i])) return false;
  std::memcpy(givens, field.text, kGivensLength);
  givens[kGivensLength] = '\0';
  return true;
}

// The characters a column's values are made of: a line cut short inside a field holds
// only these in it.
bool IsColumnCharacter(int column, char c) {
  switch (column) {
    case 0:
      return IsDigit(c) || c == '-' || c == 'T' || c == ':' || c == '+';
    case 4:
    case 6:
    case 7:
      return IsDigit(c);
    case 8:
      return IsGivenCharacter(c);
    default:  // the words: type, difficulty, rating, solved_by
      return (c >= 'a' && c <= 'z') || c == '-';
  }
}

// Reads field `column` of `field` into `record`.
bool ParseColumn(int column, Field field, HistoryRecord* record) {
  int index = -1;
  switch (column) {
    case 0:
      return ParseDateTime(field, &record->ended);
    case 1:
      index = FindWord(field, kTypeWords);
      record->symmetryType = uint8_t(index);
      return index >= 0;
    case 2:
      index = FindWord(field, kDifficultyWords);
      record->difficulty = uint8_t(index);
      return index >= 0;
    case 3:
      return ParseRating(field, &record->rating);
    case 4:
      return ParseNumber(field, kMaxHistoryCount, &record->playingSeconds);
    case 5:
      index = FindWord(field, kEndingWords);
      record->ending = GameEnding(index);
      return index >= 0;
    case 6:
      return ParseNumber(field, kMaxHistoryCount, &record->hintsUsed);
    case 7:
      return ParseNumber(field, kMaxHistoryCount, &record->undosUsed);
    default:
      return ParseGivens(field, record->givens);
  }
}

// Splits a line at its commas into at most kColumnCount + 1 fields (one more means too
// many); returns the count.
int SplitFields(const char* line, size_t length, Field (&fields)[kColumnCount + 1]) {
  int count = 0;
  size_t start = 0;
  for (size_t i = 0; i <= length && count <= kColumnCount; ++i) {
    if (i < length && line[i] != ',') continue;
    fields[count++] = {line + start, i - start};
    start = i + 1;
  }
  return count;
}

size_t WithoutCarriageReturn(const char* line, size_t length) {
  return length > 0 && line[length - 1] == '\r' ? length - 1 : length;
}

// The start of a record that a crash cut short: its fields so far well formed, the last
// one made of its column's characters. A tail of zero bytes (what some file systems leave
// of a write they lost) is cut off first.
bool IsCutRecord(const char* line, size_t length) {
  while (length > 0 && line[length - 1] == '\0') --length;
  Field fields[kColumnCount + 1];
  const int count = SplitFields(line, length, fields);
  if (count > kColumnCount) return false;
  HistoryRecord scratch;
  for (int column = 0; column + 1 < count; ++column)
    if (!ParseColumn(column, fields[column], &scratch)) return false;
  const Field last = fields[count - 1];
  for (size_t i = 0; i < last.length; ++i)
    if (!IsColumnCharacter(count - 1, last.text[i])) return false;
  return true;
}

// Reads one line after the header into `reading`; false when it damages the file.
bool ReadRecordLine(const char* line, size_t length, HistoryReading* reading) {
  HistoryRecord record;
  if (ParseHistoryLine(line, length, &record)) {
    reading->records.push_back(record);
    return true;
  }
  if (!IsCutRecord(line, WithoutCarriageReturn(line, length))) return false;
  ++reading->tornLines;
  return true;
}

HistoryReading Refused(HistoryProblem problem, size_t line) {
  HistoryReading reading;
  reading.problem = problem;
  reading.problemLine = line;
  return reading;
}

}  // namespace

std::string FormatHistoryLine(const HistoryRecord& r) {
  const LocalDateTime& t = r.ended;
  const int offset = t.utcOffsetMinutes < 0 ? -t.utcOffsetMinutes : t.utcOffsetMinutes;
  const char* type = r.symmetryType < 6 ? kTypeWords[r.symmetryType] : "";
  const char* difficulty = r.difficulty < 3 ? kDifficultyWords[r.difficulty] : "";
  const char* ending = unsigned(r.ending) < 2 ? kEndingWords[unsigned(r.ending)] : "";
  char line[256];
  std::snprintf(line, sizeof line, "%04d-%02u-%02uT%02u:%02u:%02u%c%02d:%02d,%s,%s,%s,%u,%s,%u,%u,%.81s", t.year,
                t.month, t.day, t.hour, t.minute, t.second, t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                offset % 60, type, difficulty, RatingName(r.rating), unsigned(r.playingSeconds), ending,
                unsigned(r.hintsUsed), unsigned(r.undosUsed), r.givens);
  return line;
}

bool ParseHistoryLine(const char* line, size_t length, HistoryRecord* record) {
  Field fields[kColumnCount + 1];
  if (SplitFields(line, WithoutCarriageReturn(line, length), fields) != kColumnCount) return false;
  for (int column = 0; column < kColumnCount; ++column)
    if (!ParseColumn(column, fields[column], record)) return false;
  return true;
}

HistoryReading DecodeHistory(const uint8_t* bytes, size_t length) {
  if (length > kMaxHistoryFileBytes) return Refused(HistoryProblem::kTooBig, 0);
  HistoryReading reading;
  const char* text = reinterpret_cast<const char*>(bytes);
  size_t start = length >= kByteOrderMarkLength && std::memcmp(text, kByteOrderMark, kByteOrderMarkLength) == 0
                     ? kByteOrderMarkLength
                     : 0;
  if (length == 0) return reading;
  // A mark with nothing after it has no header: whatever made it, it was not this game.
  if (start == length) return Refused(HistoryProblem::kNotOurs, 1);
  for (size_t lineNumber = 1; start < length; ++lineNumber) {
    const char* line = text + start;
    const void* end = std::memchr(line, '\n', length - start);
    const size_t lineLength = end ? size_t(static_cast<const char*>(end) - line) : length - start;
    start += lineLength + 1;
    if (lineNumber == 1) {
      const size_t headerLength = WithoutCarriageReturn(line, lineLength);
      if (headerLength != sizeof kHistoryHeader - 1 || std::memcmp(line, kHistoryHeader, headerLength) != 0)
        return Refused(HistoryProblem::kNotOurs, 1);
    } else if (!ReadRecordLine(line, lineLength, &reading)) {
      return Refused(HistoryProblem::kDamaged, lineNumber);
    }
    reading.endsMidLine = end == nullptr;
  }
  return reading;
}

std::string FormatHistoryCsv(const HistoryReading& reading) {
  std::string csv = std::string(kHistoryHeader) + "\n";
  for (const HistoryRecord& record : reading.records) csv += FormatHistoryLine(record) + "\n";
  return csv;
}

const char* HistoryProblemText(HistoryProblem problem) {
  switch (problem) {
    case HistoryProblem::kNone:
      return "readable";
    case HistoryProblem::kNotOurs:
      return "not a Quorix history";
    case HistoryProblem::kDamaged:
      return "damaged";
    case HistoryProblem::kTooBig:
      return "too big";
    case HistoryProblem::kNotAFile:
      return "not a regular file that can be read";
  }
  return "";
}
