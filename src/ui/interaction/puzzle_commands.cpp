#include "ui/interaction/puzzle_commands.h"

#include <cstdlib>

#include "scene/puzzle_view.h"
#include "ui/interaction/cell_input.h"
#include "ui/interaction/puzzle_command_rules.h"

void AutoFillCommand(CPuzzleView& view) {
  view.PlaySound(kHitSound);
  AutoFillMarks(view.puzzle.cellDigits, view.puzzle.pencilMarks);
}

void SolveCommand(CPuzzleView& view) {
  view.PlaySound(kHitSound);
  PuzzleState& puzzle = view.puzzle;
  bool spins[81];
  if (!PlanSolve(puzzle.cellDigits, puzzle.givenFlags, puzzle.solver, puzzle.solved != 0,
                 puzzle.pendingDigits, spins)) {
    return;
  }
  for (int cell = 0; cell < 81; ++cell)
    if (spins[cell]) StartPieceSpin(puzzle, cell);
}

void QuitCommand(CPuzzleView& view) {
  view.WriteSettings();
  // At once: no teardown runs, so nothing else can write, and no audio or display thread
  // can race the exit handlers.
  std::_Exit(0);
}
