#pragma once
#include <cstdint>

#include "engine/exact_cover_solver.h"
#include "engine/random_source.h"

// The game in progress: the board as shown, the player's entries and pencil marks, the
// solution, the per-piece animation state, the clock, and the engine's own working grid
// with the solver that counts its solutions. Cells are numbered row * 9 + column.
struct PuzzleState {
  int32_t cellDigits[81] = {};        // board as shown, 0 = empty (saved)
  int32_t pendingDigits[81] = {};     // -1 none, 0 empty the cell, 1..9 place that digit
  uint8_t givenFlags[81] = {};        // non-zero for a given (saved)
  uint8_t pencilMarks[81 * 9] = {};   // [cell * 9 + digit - 1] non-zero when pencilled (saved)
  int32_t solution[81] = {};          // solution of the puzzle (saved)
  float pieceOffsets[81][3] = {};     // x, y, z translation of each piece
  float pieceAngles[81][3] = {};      // rotation about x, y, z in degrees
  float pieceColours[81][4] = {};     // red, green, blue, alpha
  float elapsedSeconds = 0;           // playing time (saved)
  uint8_t solved = 0;                 // non-zero once completed correctly (saved)
  int32_t engineGrid[81] = {};        // the grid the solver's matrix encodes
  int32_t engineFilled = 0;           // cells of engineGrid holding a digit
  ExactCoverSolver solver;

  // Puts `digit` (0 = empty, 1..9) into engineGrid at `index` (0..80) and updates the
  // solver's candidate rows for that cell.
  void SetEngineCell(int index, int digit);
  // Copies all 81 cells of cellDigits into the engine in index order, then recounts.
  void SyncEngineAndSolve();
  // Replaces the puzzle with a new unique-solution puzzle of the given symmetry type
  // (0..5) and difficulty (0..2), drawing from `random`; values out of range are taken as
  // asymmetric (0) and normal (1).
  void GeneratePuzzle(int symmetryType, int difficulty, RandomSource& random);
};
