#include "ui/interaction/puzzle_commands.h"

#include <cstdlib>

#include "scene/puzzle_view.h"
#include "ui/interaction/cell_input.h"

void AutoFillCommand(CPuzzleView& view) {
  view.PlaySound(kHitSound);
  view.session.AutoFill();
}

void SolveCommand(CPuzzleView& view) {
  view.PlaySound(kHitSound);
  bool spins[81];
  if (!view.session.PlanSolve(spins)) return;
  for (int cell = 0; cell < 81; ++cell)
    if (spins[cell]) StartPieceSpin(view, cell);
}

void QuitCommand(CPuzzleView& view) {
  view.session.WriteSettings();
  // At once: no teardown runs, so nothing else can write, and no audio or display thread
  // can race the exit handlers.
  std::_Exit(0);
}
