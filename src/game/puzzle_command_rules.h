#pragma once
#include <cstdint>

// The board-wide commands of the solver bar as rules over plain arrays.

// "Auto fill": every empty cell of `cellDigits` gets exactly the pencil marks of the
// digits that stand nowhere in its row, column or box; a cell showing a digit loses all
// its marks. Only the digits shown count, not those still waiting to be committed.
void AutoFillMarks(const int32_t cellDigits[81], uint8_t pencilMarks[81 * 9]);

// "Solve": every cell's pending digit becomes its digit of `solutionDigits`, and
// `spins[i]` says whether cell i's piece spins, which it does exactly when the digit it
// shows differs. Returns false, changing nothing, when the puzzle is solved already.
bool PlanSolve(const int32_t cellDigits[81], const int32_t solutionDigits[81], bool solved,
               int32_t pendingDigits[81], bool spins[81]);
