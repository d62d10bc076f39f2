/*
 * Turns a picked id and the open-panel flags into a decision, which the caller carries out;
 * nothing here plays a sound or changes the game. Two tables sort the ids: ranges for page
 * commands, single entries for menu commands. The menu table is consulted only while no page is
 * open, which keeps a page modal.
 */
#include "input/release_rules.h"

#include "widgets/command_ids.h"

namespace {

struct IdRange {
  int first, last;
};

// Both ends of a range count, so an id numbered between them is a page command too; a lone command
// such as kCommandGenerate is a range of one.
constexpr IdRange kPageCommandRanges[] = {
    {kCommandEasier, kCommandHarder},
    {kCommandAsymmetric, kCommandCustomPuzzle},
    {kCommandShowHints, kCommandSolverBar},
    {kCommandGenerate, kCommandGenerate},
    {kCommandBackground1, kCommandBrowse},
    {kCommandNumberSet1, kCommandNumberSet2},
};

struct MenuEntry {
  int id;
  MenuCommand command;
};

constexpr MenuEntry kMenuCommands[] = {
    {kCommandNewPuzzle, MenuCommand::NewPuzzle},
    {kCommandOptions, MenuCommand::Options},
    {kCommandInstructions, MenuCommand::Instructions},
    {kCommandAutoFill, MenuCommand::AutoFill},
    {kCommandPrintPuzzle, MenuCommand::PrintPuzzle},
    {kCommandExport, MenuCommand::Export},
    {kCommandAbout, MenuCommand::About},
    {kCommandQuit, MenuCommand::Quit},
    {kCommandSavePuzzle, MenuCommand::SavePuzzle},
    {kCommandLoadPuzzle, MenuCommand::LoadPuzzle},
    {kCommandSolve, MenuCommand::Solve},
};

ReleaseAction PageReleaseAction(int pickedId) {
  if (IsPageCommand(pickedId)) return ReleaseAction::PageCommand;
  if (pickedId == kCommandClosePage) return ReleaseAction::ClosePageWithCloseSound;
  return ReleaseAction::ClosePage;
}

}  // namespace

bool IsPageCommand(int id) {
  for (const IdRange& range : kPageCommandRanges)
    if (id >= range.first && id <= range.last) return true;
  return false;
}

MenuCommand MenuCommandOf(int id) {
  for (const MenuEntry& entry : kMenuCommands)
    if (entry.id == id) return entry.command;
  return MenuCommand::None;
}

LeftRelease DecideLeftRelease(int pickedId, bool pageOpen, bool popupOpen) {
  LeftRelease release;
  if (pageOpen) {
    release.hitSound = true;
    release.action = PageReleaseAction(pickedId);
  } else {
    release.menuCommand = MenuCommandOf(pickedId);
    if (release.menuCommand != MenuCommand::None) release.action = ReleaseAction::RunMenuCommand;
  }
  // Set apart from the branch above: with a page and a popup both open, one release can carry a
  // page action and a digit.
  release.digit = popupOpen ? DigitOfCommand(pickedId) : 0;
  return release;
}

int PencilToggleOfRightRelease(int pickedId, bool popupOpen) {
  return popupOpen ? DigitOfCommand(pickedId) : 0;
}
