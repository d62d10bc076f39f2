#pragma once
#include <cstdint>

// The rows, columns and 3 x 3 boxes of the board, cells numbered row * 9 + column.

// True when `digit` stands in a cell other than `cell` (0..80) of that cell's row, column
// or box of `grid` (0 = empty).
bool DigitElsewhereInUnits(const int32_t grid[81], int cell, int digit);
