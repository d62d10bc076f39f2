#pragma once
#include <cstdint>

#include "engine/exact_cover_solver.h"
#include "engine/puzzle_board.h"
#include "engine/random_source.h"

// A puzzle with its engine: the board, and the engine's own working grid with the solver
// that counts its solutions. Outside the generator the grid follows the board after every
// change, through SyncEngineAndSolve.
struct PuzzleState {
  PuzzleBoard board;
  int32_t engineGrid[81] = {};  // the grid the solver's matrix encodes
  int32_t engineFilled = 0;     // cells of engineGrid holding a digit
  ExactCoverSolver solver;

  // Puts `digit` (0 = empty, 1..9) into engineGrid at `index` (0..80) and updates the
  // solver's candidate rows for that cell.
  void SetEngineCell(int index, int digit);
  // Copies all 81 cells of the board's cellDigits into the engine in index order, then
  // recounts.
  void SyncEngineAndSolve();
  // Replaces the board with a new unique-solution puzzle of the given symmetry type
  // (0..5) and difficulty (0..2), drawing from `random`: no pencil marks, the clock at 0,
  // not solved. Values out of range are taken as asymmetric (0) and normal (1).
  void GeneratePuzzle(int symmetryType, int difficulty, RandomSource& random);
};
