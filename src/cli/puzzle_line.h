#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t kLineMessageSize = 96;

// Reads one puzzle line of `length` bytes (no NUL needed; NUL bytes are just invalid
// characters): 81 cells, '1'..'9' for a digit, '.' or '0' for an empty cell, trailing
// white space and CR ignored. On success fills `digits` (0 = empty) and returns true;
// otherwise writes what is wrong into `message` (always NUL-terminated) and returns false:
// the first character that is no cell, wherever it is, else the number of cells.
bool ParsePuzzleLine(const char* text, size_t length, int32_t digits[81],
                     char message[kLineMessageSize]);

constexpr size_t kLineBufferSize = 512;

constexpr size_t kNoNonCell = static_cast<size_t>(-1);

// One line of input: its first kLineBufferSize bytes, its length up to its last byte that
// is not white space (which may lie beyond what was kept), and the first byte that is no
// cell with its index (kNoNonCell when there is none), wherever it lies.
struct InputLine {
  char text[kLineBufferSize];
  size_t kept = 0;
  size_t contentLength = 0;
  size_t firstNonCell = kNoNonCell;
  char nonCell = 0;
};

// Reads up to the next newline (dropped) or the end of `in`; false when nothing was
// left. Memory stays bounded however long the line is.
bool ReadInputLine(FILE* in, InputLine* line);
// ParsePuzzleLine for a line read by ReadInputLine, including one too long to keep.
bool ParseInputLine(const InputLine& line, int32_t digits[81], char message[kLineMessageSize]);
