#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kLineMessageSize = 96;

// Reads one puzzle line of `length` bytes (no NUL needed; NUL bytes are just invalid
// characters): 81 cells, '1'..'9' for a digit, '.' or '0' for an empty cell, trailing
// white space and CR ignored. On success fills `digits` (0 = empty) and returns true;
// otherwise writes what is wrong into `message` (always NUL-terminated) and returns false.
bool ParsePuzzleLine(const char* text, size_t length, int32_t digits[81],
                     char message[kLineMessageSize]);
