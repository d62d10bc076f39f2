#include "puzzle_line.h"

#include <cstdio>

namespace {

bool IsTrailingSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void DescribeCharacter(unsigned char c, char* out, size_t size) {
  if (c >= 0x21 && c < 0x7f) {
    std::snprintf(out, size, "'%c'", c);
  } else {
    std::snprintf(out, size, "byte 0x%02x", c);
  }
}

}  // namespace

bool ParsePuzzleLine(const char* text, size_t length, int32_t digits[81],
                     char message[kLineMessageSize]) {
  message[0] = '\0';
  while (length > 0 && IsTrailingSpace(text[length - 1])) --length;
  for (size_t i = 0; i < length && i < 81; ++i) {
    const char c = text[i];
    if (c == '.' || c == '0') {
      digits[i] = 0;
    } else if (c >= '1' && c <= '9') {
      digits[i] = c - '0';
    } else {
      char what[16];
      DescribeCharacter(static_cast<unsigned char>(c), what, sizeof what);
      std::snprintf(message, kLineMessageSize,
                    "invalid character %s at column %zu (cells are 1-9, '.' or '0')", what,
                    i + 1);
      return false;
    }
  }
  if (length != 81) {
    std::snprintf(message, kLineMessageSize, "expected 81 cells, found %zu", length);
    return false;
  }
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
  size_t length = 0;
  int c;
  while ((c = getc_unlocked(in)) != EOF && c != '\n') {
    if (line->kept < kLineBufferSize) line->text[line->kept++] = static_cast<char>(c);
    ++length;
    if (!IsBlank(c)) line->contentLength = length;
  }
  return c != EOF || length > 0;
}

bool ParseInputLine(const InputLine& line, int32_t digits[81], char message[kLineMessageSize]) {
  if (line.contentLength > line.kept) {
    std::snprintf(message, kLineMessageSize, "expected 81 cells, found %zu", line.contentLength);
    return false;
  }
  return ParsePuzzleLine(line.text, line.kept, digits, message);
}
