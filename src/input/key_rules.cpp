#include "input/key_rules.h"

#include "widgets/command_ids.h"

namespace {

constexpr int kCentreCell = 40;

// A key with exactly these modifiers, and what it does on the board.
struct KeyBinding {
  PlatformKey key;
  int modifiers;
  KeyDecision decision;
};

constexpr KeyBinding Move(PlatformKey key, SelectionStep step) {
  return {key, 0, {KeyAction::MoveSelection, step, 0, -1}};
}
constexpr KeyBinding Empty(PlatformKey key) { return {key, 0, {KeyAction::EmptyCell, SelectionStep::Left, 0, -1}}; }
constexpr KeyBinding Ctrl(char letter, KeyAction action, int more = 0) {
  return {PlatformLetterKey(letter), kPlatformCtrl | more, {action, SelectionStep::Left, 0, -1}};
}
constexpr KeyBinding Click(PlatformKey key, int modifiers, int commandId) {
  return {key, modifiers, {KeyAction::ClickButton, SelectionStep::Left, 0, commandId}};
}

constexpr KeyBinding kKeyBindings[] = {
    Move(PlatformKey::Left, SelectionStep::Left),
    Move(PlatformKey::Right, SelectionStep::Right),
    Move(PlatformKey::Up, SelectionStep::Up),
    Move(PlatformKey::Down, SelectionStep::Down),
    Empty(PlatformKey::Digit0),
    Empty(PlatformKey::Delete),
    Empty(PlatformKey::Backspace),
    Ctrl('z', KeyAction::Undo),
    Ctrl('y', KeyAction::Redo),
    Ctrl('z', KeyAction::Redo, kPlatformShift),
    Click(PlatformLetterKey('n'), kPlatformCtrl, kCommandNewPuzzle),
    Click(PlatformLetterKey('s'), kPlatformCtrl, kCommandSavePuzzle),
    Click(PlatformLetterKey('o'), kPlatformCtrl, kCommandLoadPuzzle),
    Click(PlatformLetterKey('p'), kPlatformCtrl, kCommandPrintPuzzle),
    Click(PlatformLetterKey('e'), kPlatformCtrl, kCommandExport),
    Click(PlatformLetterKey('q'), kPlatformCtrl, kCommandQuit),
    Click(PlatformKey::F1, 0, kCommandInstructions),
};

// 1..9 for the digit keys 1 to 9, else 0.
int DigitOfKey(PlatformKey key) {
  const int digit = int(key) - int(PlatformKey::Digit0);
  return digit >= 1 && digit <= 9 ? digit : 0;
}

// The modifiers that mean something for `key`: where the layout types digits only with
// Shift, Shift with a digit key is the digit itself.
int MeaningfulModifiers(PlatformKey key, int modifiers, PlatformNumberRow numberRow) {
  if (numberRow == PlatformNumberRow::DigitsWithShift && PlatformIsDigitKey(key)) return modifiers & ~kPlatformShift;
  return modifiers;
}

// What the key does with nothing open.
KeyDecision OnTheBoard(PlatformKey key, int modifiers) {
  KeyDecision decision;
  if (const int digit = DigitOfKey(key)) {
    if (modifiers & kPlatformAlt) return decision;
    decision.action = modifiers ? KeyAction::ToggleMark : KeyAction::EnterDigit;
    decision.digit = digit;
    return decision;
  }
  for (const KeyBinding& binding : kKeyBindings)
    if (binding.key == key && binding.modifiers == modifiers) return binding.decision;
  return decision;
}

}  // namespace

KeyDecision DecideKey(PlatformKey key, int modifiers, PlatformNumberRow numberRow, bool repeat, bool pageOpen,
                      bool popupOpen, bool endOfGamePage) {
  KeyDecision decision;
  modifiers = MeaningfulModifiers(key, modifiers, numberRow);
  const bool escape = key == PlatformKey::Escape && modifiers == 0;
  if (escape) {
    // As a release off the popup's pad, or a click beside the page's buttons.
    if (popupOpen) decision.action = KeyAction::ClosePopup;
    else if (pageOpen) decision.action = KeyAction::ClickButton;
  } else if (!popupOpen) {
    decision = OnTheBoard(key, modifiers);
    // A page is modal: only the clicks of the menu's keys reach it, and they close it;
    // the end-of-game page lets undo through too.
    const bool passes =
        decision.action == KeyAction::ClickButton || (endOfGamePage && decision.action == KeyAction::Undo);
    if (pageOpen && !passes) decision = KeyDecision();
  }
  if (repeat && decision.action != KeyAction::MoveSelection) decision = KeyDecision();
  return decision;
}

int MoveSelection(int cell, SelectionStep step) {
  if (cell < 0 || cell > 80) return kCentreCell;
  int row = cell / 9, col = cell % 9;
  switch (step) {
    case SelectionStep::Left: col = (col + 8) % 9; break;
    case SelectionStep::Right: col = (col + 1) % 9; break;
    case SelectionStep::Up: row = (row + 8) % 9; break;
    case SelectionStep::Down: row = (row + 1) % 9; break;
  }
  return row * 9 + col;
}
