#pragma once

// What a release of the left button does, decided from the picking result and the open
// panels alone.

// The commands of the main menu and the solver bar.
enum class MenuCommand {
  None,
  NewPuzzle,
  Options,
  Instructions,
  About,
  AutoFill,
  Solve,
  PrintPuzzle,
  Export,
  Quit,
  SavePuzzle,
  LoadPuzzle,
};

// What the release does before the digit step. A page is modal: while one is open a
// release runs one of its commands or closes it, and no menu command runs.
enum class ReleaseAction {
  Nothing,                 // no page open and no menu command under the mouse
  PageCommand,             // a button of the open page other than "OK"/"Cancel"
  ClosePageWithCloseSound, // "OK" or "Cancel" of the open page
  ClosePage,               // anything else while a page is open: it closes silently
  RunMenuCommand,          // a main-menu or solver-bar button, no page open
};

struct LeftRelease {
  ReleaseAction action = ReleaseAction::Nothing;
  MenuCommand menuCommand = MenuCommand::None;  // set for RunMenuCommand
  bool hitSound = false;  // every release while a page is open plays the button sound
  int digit = 0;          // 1..9: the digit step enters it into the hovered cell
};

// True for the ids of the New Puzzle and Options pages' own commands: difficulties, types,
// "Generate", the six switches, the backgrounds, "browse" and the number sets.
bool IsPageCommand(int id);
// The main-menu or solver-bar command of `id`, None for any other id.
MenuCommand MenuCommandOf(int id);
// The whole decision for a left release over `pickedId` (a cell 0..80, a button id or
// -1). A digit is entered only from an open popup's digit button.
LeftRelease DecideLeftRelease(int pickedId, bool pageOpen, bool popupOpen);
// The pencil mark 1..9 that a right release over `pickedId` toggles, 0 for none: only a
// digit button of an open popup toggles one.
int PencilToggleOfRightRelease(int pickedId, bool popupOpen);
