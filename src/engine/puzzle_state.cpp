/*
 * Keeps the engine grid, its filled count and the solver in step, one cell at a time.
 */
#include "engine/puzzle_state.h"

void PuzzleState::SetEngineCell(int index, int digit) {
  if (index < 0 || index > 80) return;
  // Uncounting the old digit first keeps engineFilled right when one digit replaces another.
  if (engineGrid[index] > 0) --engineFilled;
  if (digit > 0) ++engineFilled;
  engineGrid[index] = digit;
  solver.SetCellDigit(index / 9, index % 9, digit);
}

void PuzzleState::SyncEngineAndSolve() {
  for (int i = 0; i < 81; ++i) SetEngineCell(i, board.cellDigits[i]);
  solver.Solve();
}
