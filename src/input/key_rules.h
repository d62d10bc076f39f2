#pragma once
#include "platform/platform.h"

// What a key does, decided from the key, the modifiers held with it, whether the system
// repeats it, and the open panels alone. Whether the selected cell takes the entry is the
// game's to say.

// One step of the selection, the keyboard's hovered cell.
enum class SelectionStep { Left, Right, Up, Down };

enum class KeyAction {
  None,
  MoveSelection,  // `step`
  EnterDigit,     // `digit` into the selected cell, as the number popup enters it
  ToggleMark,     // pencil mark `digit` of the selected cell, as the pencil popup toggles it
  EmptyCell,      // the selected cell's digit goes, its marks stay
  Undo,
  Redo,
  ClosePopup,     // as a release off the popup's pad closes it
  ClickButton,    // as a click on button `commandId` does; -1 is a click on nothing
};

struct KeyDecision {
  KeyAction action = KeyAction::None;
  SelectionStep step = SelectionStep::Left;  // MoveSelection
  int digit = 0;                             // EnterDigit, ToggleMark: 1..9
  int commandId = -1;                        // ClickButton
};

// The whole decision for `key` with `modifiers` (kPlatformShift, kPlatformCtrl,
// kPlatformAlt) on a layout whose main row is `numberRow`. With nothing open: the arrows
// move the selection; 1..9 enter a digit, with Ctrl or Shift toggle its mark; 0, Delete
// and Backspace empty the cell; where the main row types digits only with Shift, Shift is
// part of typing any digit key (Shift+1..9 enter, Shift+0 empties, Ctrl alone marks); Ctrl+Z
// undoes, Ctrl+Y and Ctrl+Shift+Z redo; Ctrl+N, S, O, P, E, Q and F1 click "New Puzzle",
// "Save Puzzle", "Load Puzzle", "Print puzzle", "Export", "Quit" and "Instructions". With a
// page open only Escape (a click on nothing) and those clicks act, and a page is modal to
// them as to the mouse, except that over the end-of-game page (`endOfGamePage`, which
// `pageOpen` then says too) Ctrl+Z undoes as well: undoing the "Solve" that ended the game
// gives it back. With a popup open (a button held) only Escape acts, which closes it.
// A repeat only moves the selection; with Alt held no key acts.
KeyDecision DecideKey(PlatformKey key, int modifiers, PlatformNumberRow numberRow, bool repeat, bool pageOpen,
                      bool popupOpen, bool endOfGamePage = false);

// The cell the selection moves to from `cell` (0..80) by `step`, wrapping to the other end
// of its row or column; the centre cell 40 when `cell` is none (out of range).
int MoveSelection(int cell, SelectionStep step);
