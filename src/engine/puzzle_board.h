#pragma once
#include <cstdint>

// The game as a saved-puzzle file holds it: the board as shown, its givens and pencil
// marks, the playing time, whether it is solved, and the solution. Cells are numbered
// row * 9 + column.
struct PuzzleBoard {
  int32_t cellDigits[81] = {};       // board as shown, 0 = empty
  uint8_t givenFlags[81] = {};       // non-zero for a given
  uint8_t pencilMarks[81 * 9] = {};  // [cell * 9 + digit - 1] non-zero when pencilled
  float elapsedSeconds = 0;          // playing time
  uint8_t solved = 0;                // non-zero once completed correctly
  int32_t solution[81] = {};         // solution of the puzzle
};
