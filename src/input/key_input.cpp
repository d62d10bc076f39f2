// The keyboard: each key becomes the operation of the game and the effects of the scene
// that the mouse makes for the same thing.
#include "input/key_input.h"

#include "input/cell_input.h"
#include "input/command_dispatcher.h"
#include "input/key_rules.h"
#include "input/play_context.h"

namespace {

// The selected cell is the hovered one, which the arrows move.
void ApplyKey(const PlayContext& play, const KeyPress& press) {
  PuzzleScene& scene = play.scene;
  GameSession& session = play.session;
  const KeyDecision decision =
      DecideKey(press.key, press.modifiers, press.numberRow, press.repeat, bool(scene.PagePanel()),
                bool(scene.PopupPanel()), scene.EndOfGamePageOpen());
  const int cell = scene.HoveredCell();
  bool spins[81];
  switch (decision.action) {
    case KeyAction::None: break;
    case KeyAction::MoveSelection:
      // A solved board takes no more input: the mouse finds no cell on it either.
      if (session.Puzzle().board.solved) break;
      scene.SelectByKeys(session, MoveSelection(cell, decision.step));
      break;
    case KeyAction::EnterDigit:
      if (session.TakesInput(cell)) RunDigitStep(play, decision.digit);
      break;
    case KeyAction::ToggleMark:
      if (session.TakesInput(cell)) session.ToggleMark(cell, decision.digit);
      break;
    case KeyAction::EmptyCell:
      if (session.TakesInput(cell) && session.EmptyCell(cell)) RollPiece(play, cell);
      break;
    case KeyAction::Undo:
      if (!session.Undo(spins)) break;
      // The step undone over the end-of-game page is the "Solve" that ended the game,
      // which goes on now.
      if (scene.EndOfGamePageOpen()) scene.ClosePage();
      RollPieces(play, spins);
      break;
    case KeyAction::Redo:
      if (session.Redo(spins)) RollPieces(play, spins);
      break;
    case KeyAction::ClosePopup: scene.ClosePopup(); break;
    case KeyAction::ClickButton: ClickButton(play, decision.commandId); break;
  }
}

}  // namespace

bool KeyQueue::Push(const KeyPress& key) {
  if (count == kCapacity) return false;
  keys[(first + count) % kCapacity] = key;
  ++count;
  return true;
}

bool KeyQueue::Pop(KeyPress* key) {
  if (count == 0) return false;
  *key = keys[first];
  first = (first + 1) % kCapacity;
  --count;
  return true;
}

void PressKey(const PlayContext& play, KeyQueue& queue, const KeyPress& key) {
  if (play.scene.PopupPanel() || (queue.count == 0 && !play.session.EntriesAwaitCommit()))
    ApplyKey(play, key);
  else
    queue.Push(key);
}

void ApplyWaitingKeys(const PlayContext& play, KeyQueue& queue) {
  KeyPress key;
  while (!play.session.EntriesAwaitCommit() && queue.Pop(&key)) ApplyKey(play, key);
}
