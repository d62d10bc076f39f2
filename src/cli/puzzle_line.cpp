#include "cli/puzzle_line.h"

#include <cstdio>

namespace {

bool IsTrailingSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsCell(char c) { return c == '.' || (c >= '0' && c <= '9'); }

// "invalid character 'x' at column 41 ...", naming bytes that do not print by their value.
void DescribeBadCharacter(unsigned char c, size_t index, char message[kLineMessageSize]) {
  char what[16];
  if (c >= 0x21 && c < 0x7f) {
    std::snprintf(what, sizeof what, "'%c'", c);
  } else {
    std::snprintf(what, sizeof what, "byte 0x%02x", c);
  }
  std::snprintf(message, kLineMessageSize, "invalid character %s at column %zu (cells are 1-9, '.' or '0')", what,
                index + 1);
}

}  // namespace

bool ParsePuzzleLine(const char* text, size_t length, int32_t digits[81],
                     char message[kLineMessageSize]) {
  message[0] = '\0';
  while (length > 0 && IsTrailingSpace(text[length - 1])) --length;
  for (size_t i = 0; i < length; ++i) {
    if (!IsCell(text[i])) {
      DescribeBadCharacter(static_cast<unsigned char>(text[i]), i, message);
      return false;
    }
  }
  if (length != 81) {
    std::snprintf(message, kLineMessageSize, "expected 81 cells, found %zu", length);
    return false;
  }
  for (size_t i = 0; i < 81; ++i) digits[i] = text[i] == '.' ? 0 : text[i] - '0';
  return true;
}

#ifdef _WIN32
// The Windows C library's name for getc without the stream lock.
#define getc_unlocked _getc_nolock
#endif

namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

bool ReadInputLine(FILE* in, InputLine* line) {
  line->kept = 0;
  line->contentLength = 0;
  line->firstNonCell = kNoNonCell;
  size_t length = 0;
  int c;
  while ((c = getc_unlocked(in)) != EOF && c != '\n') {
    if (line->kept < kLineBufferSize) line->text[line->kept++] = static_cast<char>(c);
    if (line->firstNonCell == kNoNonCell && !IsCell(static_cast<char>(c))) {
      line->firstNonCell = length;
      line->nonCell = static_cast<char>(c);
    }
    ++length;
    if (!IsBlank(c)) line->contentLength = length;
  }
  return c != EOF || length > 0;
}

bool ParseInputLine(const InputLine& line, int32_t digits[81], char message[kLineMessageSize]) {
  if (line.contentLength <= line.kept) return ParsePuzzleLine(line.text, line.kept, digits, message);
  // Too long to keep: what was seen on the way decides. A first non-cell at or after the
  // end of the content is the start of the trailing blanks.
  if (line.firstNonCell < line.contentLength) {
    DescribeBadCharacter(static_cast<unsigned char>(line.nonCell), line.firstNonCell, message);
  } else {
    std::snprintf(message, kLineMessageSize, "expected 81 cells, found %zu", line.contentLength);
  }
  return false;
}
