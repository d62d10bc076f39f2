#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

class CPuzzleView;

// What the player does, one step at a moment of the game's clock. The places are named,
// not given in pixels: a cell by its rank among the open cells when the step comes, a
// button by its command, a popup's digit by its value, so that each step finds its pixel
// in the window as the game lays it out at that moment.
enum class PlayerAct : uint8_t {
  HoverOpenCell,        // `what`: rank among the open cells, in board order
  HoverButton,          // `what`: the command id, in whichever panel shows it
  HoverSolutionDigit,   // the popup's button of the solution's digit of the cell hovered last
  HoverAway,            // a point between the main menu and the board, where nothing is picked
  Press,                // `what`: 0 the left button, 1 the right, at the pointer
  Release,              // likewise
  Key,                  // `what`: a PlatformKey, with `modifiers`
};

struct PlayerStep {
  uint32_t at;  // milliseconds of the game's clock
  PlayerAct act;
  int what = 0;
  int modifiers = 0;
};

// The fixed game the trace plays: mouse moves over cells and menus, digits chosen from the
// popups with either button, the selection moved and digits, marks and emptying typed
// with the keys, undo and redo, "Auto fill", the Instructions, Options and About pages,
// options changed, "Solve" with its end-of-game page undone and redone, and a new puzzle of
// another type and difficulty generated and played. Sorted by time.
std::vector<PlayerStep> PlayerScript();
// When the script's game ends, some seconds after its last step.
uint32_t PlayerScriptEnd();

// Turns the script's steps into the window's events as they fall due, each placed in a
// `width` x `height` window as the view shows the game when it comes.
class PlayerScriptEvents {
 public:
  PlayerScriptEvents(const CPuzzleView& view, int width, int height);

  // The next step's event when it is due at `now`; false when none is due yet.
  bool Next(uint32_t now, PlatformEvent* event);
  // The time of the next step; false once all are taken.
  bool NextDue(uint32_t* at) const;

 private:
  PlatformEvent EventOf(const PlayerStep& step);
  PlatformEvent MoveTo(float sceneX, float sceneY, float sceneZ);

  const CPuzzleView& view_;
  int width_, height_;
  std::vector<PlayerStep> steps_;
  size_t next_ = 0;
  int pointerX_ = 0, pointerY_ = 0;
  int hoveredCell_ = -1;
};
