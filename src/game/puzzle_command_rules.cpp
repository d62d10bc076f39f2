#include "game/puzzle_command_rules.h"

#include "engine/board_units.h"

void AutoFillMarks(const int32_t cellDigits[81], uint8_t pencilMarks[81 * 9]) {
  for (int cell = 0; cell < 81; ++cell)
    for (int digit = 1; digit <= 9; ++digit)
      pencilMarks[cell * 9 + digit - 1] =
          cellDigits[cell] == 0 && !DigitElsewhereInUnits(cellDigits, cell, digit);
}

bool PlanSolve(const int32_t cellDigits[81], const int32_t solutionDigits[81], bool solved,
               int32_t pendingDigits[81], bool spins[81]) {
  if (solved) return false;
  for (int cell = 0; cell < 81; ++cell) {
    spins[cell] = cellDigits[cell] != solutionDigits[cell];
    pendingDigits[cell] = solutionDigits[cell];
  }
  return true;
}
