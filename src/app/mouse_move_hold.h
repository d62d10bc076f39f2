#pragma once
#include "platform/platform.h"

// Mouse moves waiting among one frame's events, held back so that only the last of them is
// picked: a pick depends on nothing but the position and the scene, and each costs a
// selection pass. A held move is handed on before any other event that follows it, so a
// press or release acts on the pick of the last move, and before the frame is drawn.
struct MouseMoveHold {
  PlatformEvent move{};  // the last move taken, while `holding`
  bool holding = false;

  // Takes the next event in arrival order and writes the events to hand on now into `out`,
  // in order, returning their count: none for a move (held, replacing any held one); else
  // the held move if there is one, then `event`.
  int Take(const PlatformEvent& event, PlatformEvent (&out)[2]);
  // Writes the held move into `out` and lets it go; false, writing nothing, when none is
  // held.
  bool Release(PlatformEvent* out);
};
