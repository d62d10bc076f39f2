#include "player_script.h"

#include <cmath>

#include "game_state_readout.h"
#include "scene/board_geometry.h"
#include "scene/scene_gl_state.h"
#include "widgets/command_ids.h"

namespace {

// A press follows the move onto its target by two frames and the release the press by
// two more, as a quick player's click; a digit is reached in the popup a little later.
constexpr uint32_t kClickGap = 40;
constexpr uint32_t kToDigit = 200;
constexpr uint32_t kToRelease = 400;
constexpr uint32_t kEndAfterLastStep = 4000;
constexpr int kLeft = 0, kRight = 1;
// Where a hover goes on a board with no open cell left.
constexpr int kCentreCell = 40;

void Hover(std::vector<PlayerStep>& s, uint32_t at, PlayerAct act, int what = 0) { s.push_back({at, act, what}); }

void Key(std::vector<PlayerStep>& s, uint32_t at, PlatformKey key, int modifiers = 0) {
  s.push_back({at, PlayerAct::Key, int(key), modifiers});
}

void ClickButton(std::vector<PlayerStep>& s, uint32_t at, int command) {
  Hover(s, at, PlayerAct::HoverButton, command);
  s.push_back({at + kClickGap, PlayerAct::Press, kLeft});
  s.push_back({at + 2 * kClickGap, PlayerAct::Release, kLeft});
}

// A press on the open cell of rank `rank`, held to the popup's button of `digit` (0: the
// solution's digit) and released there: an entry with the left button, a mark with the
// right.
void ChooseInPopup(std::vector<PlayerStep>& s, uint32_t at, int button, int rank, int digit) {
  Hover(s, at, PlayerAct::HoverOpenCell, rank);
  s.push_back({at + kClickGap, PlayerAct::Press, button});
  if (digit == 0)
    Hover(s, at + kToDigit, PlayerAct::HoverSolutionDigit);
  else
    Hover(s, at + kToDigit, PlayerAct::HoverButton, kCommandDigitBase + digit);
  s.push_back({at + kToRelease, PlayerAct::Release, button});
}

PlatformEvent Event(PlatformEventType type, int x, int y) {
  PlatformEvent event{};
  event.type = type;
  event.x = x;
  event.y = y;
  return event;
}

}  // namespace

std::vector<PlayerStep> PlayerScript() {
  std::vector<PlayerStep> s;
  // While the new puzzle flies in: the pointer over the board.
  Hover(s, 2000, PlayerAct::HoverOpenCell, 0);
  Hover(s, 3000, PlayerAct::HoverOpenCell, 5);
  // Entries and a mark with the mouse, one of them wrong.
  ChooseInPopup(s, 5000, kLeft, 1, 0);
  ChooseInPopup(s, 6500, kLeft, 3, 0);
  ChooseInPopup(s, 8000, kRight, 4, 3);
  ChooseInPopup(s, 9500, kLeft, 6, 0);
  ChooseInPopup(s, 11000, kLeft, 8, 0);
  Hover(s, 12500, PlayerAct::HoverAway);
  // The keys: the selection moved, digits typed (some while the spin before still runs),
  // marks pencilled in, a cell emptied.
  Key(s, 13500, PlatformKey::Right);
  Key(s, 13700, PlatformKey::Right);
  Key(s, 13900, PlatformKey::Down);
  Key(s, 14100, PlatformDigitKey(4));
  Key(s, 14140, PlatformKey::Up);
  Key(s, 14180, PlatformDigitKey(6));
  Key(s, 15000, PlatformKey::Left);
  Key(s, 15200, PlatformDigitKey(2), kPlatformCtrl);
  Key(s, 15400, PlatformDigitKey(7), kPlatformCtrl);
  Key(s, 15600, PlatformDigitKey(7), kPlatformShift);
  Key(s, 16000, PlatformKey::Right);
  Key(s, 16200, PlatformKey::Delete);
  // Undo and redo.
  Key(s, 17500, PlatformLetterKey('z'), kPlatformCtrl);
  Key(s, 18500, PlatformLetterKey('z'), kPlatformCtrl);
  Key(s, 19500, PlatformLetterKey('y'), kPlatformCtrl);
  // "Auto fill", then a mark undone.
  ClickButton(s, 21000, kCommandAutoFill);
  Key(s, 22500, PlatformLetterKey('z'), kPlatformCtrl);
  Key(s, 23000, PlatformLetterKey('y'), kPlatformCtrl);
  // The Instructions page opened by its key and closed by Escape.
  Key(s, 24000, PlatformKey::F1);
  Key(s, 26000, PlatformKey::Escape);
  // Options: mistakes shown, another background and number set, the animation off and
  // on again, then "OK".
  ClickButton(s, 27500, kCommandOptions);
  ClickButton(s, 28500, kCommandShowAllMistakes);
  ClickButton(s, 29000, kCommandBackground2);
  ClickButton(s, 29500, kCommandNumberSet2);
  ClickButton(s, 30000, kCommandAnimation);
  ClickButton(s, 30500, kCommandAnimation);
  ClickButton(s, 31000, kCommandClosePage);
  ChooseInPopup(s, 32500, kLeft, 2, 0);
  // "Solve" and its end-of-game page, taken back over the page and made again.
  ClickButton(s, 34000, kCommandSolve);
  Key(s, 38000, PlatformLetterKey('z'), kPlatformCtrl);
  Key(s, 40000, PlatformLetterKey('y'), kPlatformCtrl);
  ClickButton(s, 43000, kCommandClosePage);
  // The About page.
  ClickButton(s, 44500, kCommandAbout);
  ClickButton(s, 46000, kCommandClosePage);
  // A new puzzle: harder, rotational, generated from the game's random source.
  Key(s, 47500, PlatformLetterKey('n'), kPlatformCtrl);
  ClickButton(s, 48500, kCommandHarder);
  ClickButton(s, 49000, kCommandRotational);
  ClickButton(s, 49500, kCommandGenerate);
  // Played a little while it flies in and after.
  Hover(s, 50500, PlayerAct::HoverOpenCell, 10);
  ChooseInPopup(s, 53000, kLeft, 0, 0);
  ChooseInPopup(s, 54500, kRight, 1, 5);
  Key(s, 56000, PlatformKey::Down);
  Key(s, 56200, PlatformDigitKey(1));
  Key(s, 57000, PlatformLetterKey('z'), kPlatformCtrl);
  Hover(s, 58000, PlayerAct::HoverAway);
  return s;
}

uint32_t PlayerScriptEnd() { return PlayerScript().back().at + kEndAfterLastStep; }

PlayerScriptEvents::PlayerScriptEvents(const CPuzzleView& view, int width, int height)
    : view_(view), width_(width), height_(height), steps_(PlayerScript()) {}

bool PlayerScriptEvents::NextDue(uint32_t* at) const {
  if (next_ == steps_.size()) return false;
  *at = steps_[next_].at;
  return true;
}

bool PlayerScriptEvents::Next(uint32_t now, PlatformEvent* event) {
  uint32_t at;
  if (!NextDue(&at) || at > now) return false;
  *event = EventOf(steps_[next_++]);
  return true;
}

PlatformEvent PlayerScriptEvents::EventOf(const PlayerStep& step) {
  float x = 0, y = 0, z = 0;
  switch (step.act) {
    case PlayerAct::HoverOpenCell: {
      const std::vector<int> open = OpenCells(view_);
      hoveredCell_ = step.what < int(open.size()) ? open[step.what] : open.empty() ? kCentreCell : open.back();
      CellCentreInScene(hoveredCell_, &x, &y, &z);
      return MoveTo(x, y, z);
    }
    case PlayerAct::HoverButton:
      ButtonCentre(view_, step.what, &x, &y);
      return MoveTo(x, y, 0);
    case PlayerAct::HoverSolutionDigit:
      ButtonCentre(view_, kCommandDigitBase + SolutionDigit(view_, hoveredCell_), &x, &y);
      return MoveTo(x, y, 0);
    case PlayerAct::HoverAway: {
      // Left of the board's top row, below the main menu.
      PlatformEvent event = Event(PlatformEventType::MouseMove, width_ / 10, height_ / 2);
      pointerX_ = event.x;
      pointerY_ = event.y;
      return event;
    }
    case PlayerAct::Press:
      return Event(step.what == kLeft ? PlatformEventType::LeftDown : PlatformEventType::RightDown, pointerX_, pointerY_);
    case PlayerAct::Release:
      return Event(step.what == kLeft ? PlatformEventType::LeftUp : PlatformEventType::RightUp, pointerX_, pointerY_);
    case PlayerAct::Key: break;
  }
  PlatformEvent event{};
  event.type = PlatformEventType::KeyDown;
  event.key = PlatformKey(step.what);
  event.modifiers = step.modifiers;
  return event;
}

// The client pixel onto which scene point (x, y, z) projects through the scene's fixed
// camera.
PlatformEvent PlayerScriptEvents::MoveTo(float sceneX, float sceneY, float sceneZ) {
  const double halfHeight = (kCameraDistance - sceneZ) * std::tan(kCameraFieldOfViewDegrees * M_PI / 360.0);
  const double halfWidth = halfHeight * kCameraAspect;
  pointerX_ = int((sceneX / halfWidth + 1) * width_ / 2);
  pointerY_ = int((1 - sceneY / halfHeight) * height_ / 2);
  return Event(PlatformEventType::MouseMove, pointerX_, pointerY_);
}
