#include "input/puzzle_commands.h"

#include <cstdlib>

#include "input/cell_input.h"
#include "input/play_context.h"

void AutoFillCommand(const PlayContext& play) {
  play.PlaySound(kHitSound);
  play.session.AutoFill();
}

void SolveCommand(const PlayContext& play) {
  play.PlaySound(kHitSound);
  bool spins[81];
  if (!play.session.PlanSolve(spins)) return;
  for (int cell = 0; cell < 81; ++cell)
    if (spins[cell]) StartPieceSpin(play, cell);
}

void QuitCommand(const PlayContext& play) {
  play.session.KeepGameAtQuit();
  play.session.WriteSettings();
  // At once: no teardown runs, so nothing else can write, and no audio or display thread
  // can race the exit handlers.
  std::_Exit(0);
}
