#include "game/puzzle_command_rules.h"

#include <cstring>
#include <memory>

#include "engine/board_units.h"
#include "engine/exact_cover_solver.h"

namespace {

// The first solution of the givens of `cellDigits` alone, into `solution`; false when they
// have none. It solves a copy of the board's matrix, so that the board's own count and
// solution, which the status line shows until the entries are committed, stay as they are.
bool SolveGivensAlone(const ExactCoverSolver& board, const int32_t cellDigits[81],
                      const uint8_t givenFlags[81], int32_t solution[81]) {
  // A whole matrix: off the stack.
  const auto givens = std::make_unique<ExactCoverSolver>(board);
  for (int cell = 0; cell < 81; ++cell)
    givens->SetCellDigit(cell / 9, cell % 9, givenFlags[cell] ? cellDigits[cell] : 0);
  givens->Solve();
  if (givens->solutionCount == 0) return false;
  std::memcpy(solution, givens->solutionDigits, sizeof givens->solutionDigits);
  return true;
}

}  // namespace

void AutoFillMarks(const int32_t cellDigits[81], uint8_t pencilMarks[81 * 9]) {
  for (int cell = 0; cell < 81; ++cell)
    for (int digit = 1; digit <= 9; ++digit)
      pencilMarks[cell * 9 + digit - 1] =
          cellDigits[cell] == 0 && !DigitElsewhereInUnits(cellDigits, cell, digit);
}

bool PlanSolve(const int32_t cellDigits[81], const uint8_t givenFlags[81],
               const ExactCoverSolver& board, bool solved, int32_t pendingDigits[81],
               bool spins[81]) {
  if (solved) return false;
  // Without a solution of the board the solver's digits are those of whatever it last
  // solved: after a start or a load that is no grid at all, or another game's solution.
  int32_t givensSolution[81];
  const int32_t* solution = board.solutionDigits;
  if (board.solutionCount == 0) {
    if (!SolveGivensAlone(board, cellDigits, givenFlags, givensSolution)) return false;
    solution = givensSolution;
  }
  for (int cell = 0; cell < 81; ++cell) {
    spins[cell] = cellDigits[cell] != solution[cell];
    pendingDigits[cell] = solution[cell];
  }
  return true;
}
