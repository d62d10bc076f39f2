#pragma once
#include <cstdint>

#include "engine/puzzle_board.h"

// The kind of the puzzle in play, read from its board alone: a saved file names no type,
// and the New Puzzle page's choice is for the next puzzle, not this one. A board without
// givens is a custom puzzle, one that the player enters; any other was generated.

// Whether `board` holds a custom puzzle: it has no givens.
bool IsCustomPuzzle(const PuzzleBoard& board);
// The solved test: every cell shows the digit of the reference, which is the stored
// solution of a generated puzzle and, for a custom one (whose stored solution is that of
// the empty grid), `solverDigits`, the solver's last solution of the board itself.
bool BoardIsSolved(const PuzzleBoard& board, const int32_t solverDigits[81]);
// The symmetry type (0..5) that the status line and the end-of-game page name for `board`:
// custom for a custom puzzle; for a generated one `settingsType` while it names a pattern
// (0..4), else the pattern its givens follow.
int ShownPuzzleType(const PuzzleBoard& board, int settingsType);
