#pragma once
#include <cstdint>

class ExactCoverSolver;

// The board-wide commands of the solver bar as rules over plain arrays.

// "Auto fill": every empty cell of `cellDigits` gets exactly the pencil marks of the
// digits that stand nowhere in its row, column or box; a cell showing a digit loses all
// its marks. Only the digits shown count, not those still waiting to be committed.
void AutoFillMarks(const int32_t cellDigits[81], uint8_t pencilMarks[81 * 9]);

// "Solve": every cell's pending digit becomes its digit of a solution of the board's
// givens, and `spins[i]` says whether cell i's piece spins, which it does exactly when
// the digit it shows differs. The solution is the board's own (`board`'s last one) while
// the board has one; otherwise the first solution of the givens alone, so every wrong
// entry is put right. Returns false, changing nothing, when the puzzle is solved already
// or its givens have no solution. `board` is the solver of `cellDigits` and stays as it is.
bool PlanSolve(const int32_t cellDigits[81], const uint8_t givenFlags[81],
               const ExactCoverSolver& board, bool solved, int32_t pendingDigits[81],
               bool spins[81]);
