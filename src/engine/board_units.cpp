/*
 * Looks through a cell's row, column and box together, one cell of each per pass.
 */
#include "engine/board_units.h"

bool DigitElsewhereInUnits(const int32_t grid[81], int cell, int digit) {
  const int row = cell / 9, col = cell % 9;
  const int boxRow = row / 3 * 3, boxCol = col / 3 * 3;
  for (int k = 0; k < 9; ++k) {
    const int inRow = row * 9 + k;
    const int inCol = k * 9 + col;
    // For cell 40 the box starts at row 3, column 3, so k = 5 gives cell 41.
    const int inBox = (boxRow + k / 3) * 9 + boxCol + k % 3;
    if (inRow != cell && grid[inRow] == digit) return true;
    if (inCol != cell && grid[inCol] == digit) return true;
    if (inBox != cell && grid[inBox] == digit) return true;
  }
  return false;
}
