/*
 * Both the solved test and the shown type turn first on whether the board has any given.
 */
#include "engine/puzzle_kind.h"

#include <algorithm>

#include "engine/symmetry_orbits.h"

bool IsCustomPuzzle(const PuzzleBoard& board) {
  return std::none_of(board.givenFlags, board.givenFlags + 81, [](uint8_t given) { return given != 0; });
}

bool BoardIsSolved(const PuzzleBoard& board, const int32_t solverDigits[81]) {
  const int32_t* reference = IsCustomPuzzle(board) ? solverDigits : board.solution;
  return std::equal(board.cellDigits, board.cellDigits + 81, reference);
}

int ShownPuzzleType(const PuzzleBoard& board, int settingsType) {
  if (IsCustomPuzzle(board)) return kSymmetryCustom;
  // A negative `settingsType`, or one of 5 and up, falls through to the scan of the givens, so a
  // board with givens is never shown as custom.
  if (settingsType >= 0 && settingsType < kSymmetryCustom) return settingsType;
  return SymmetryOfGivens(board.givenFlags);
}
