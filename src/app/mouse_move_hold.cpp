/*
 * Folds a run of mouse moves into its last one, keeping event order.
 */
#include "app/mouse_move_hold.h"

int MouseMoveHold::Take(const PlatformEvent& event, PlatformEvent (&out)[2]) {
  if (event.type == PlatformEventType::MouseMove) {
    move = event;
    holding = true;
    return 0;
  }
  // Moves A and B, then a press: count is 2, B first.
  int count = Release(&out[0]) ? 1 : 0;
  out[count++] = event;
  return count;
}

bool MouseMoveHold::Release(PlatformEvent* out) {
  if (!holding) return false;
  *out = move;
  holding = false;
  return true;
}
