/*
 * Checks how a mouse button release becomes a decision from plain values alone: the picked id,
 * whether a page is open and whether a popup is open. A left release yields an action, a menu
 * command, a digit and a hit sound flag, and a table compares all four for each row. A right
 * release yields just the digit to toggle. No view or session is involved, so the rows do not
 * depend on their order.
 */
#include "input/release_rules.h"

#include <gtest/gtest.h>

#include "widgets/command_ids.h"

namespace {

// The digit is decided apart from the action: base + 7 with a popup and no page gives Nothing and
// 7, while base + 4 with both open gives ClosePage and 4. A page also outranks the menu ids:
// kCommandQuit runs M::Quit without a page but just closes an open one.
TEST(LeftRelease, EveryKindOfIdWithAndWithoutAPage) {
  using A = ReleaseAction;
  using M = MenuCommand;
  // One set of inputs and the result expected of it. The menu is M::None unless the action is
  // RunMenuCommand. A digit of 0 means none is entered, so base + 0 and base + 10, just outside 1
  // to 9, both expect 0.
  struct Case {
    int picked;
    bool page, popup;
    A action;
    M menu;
    int digit;
  } cases[] = {
      // No page: the menu and solver-bar commands run; anything else does nothing.
      {kCommandNewPuzzle, false, false, A::RunMenuCommand, M::NewPuzzle, 0},
      {kCommandOptions, false, false, A::RunMenuCommand, M::Options, 0},
      {kCommandInstructions, false, false, A::RunMenuCommand, M::Instructions, 0},
      {kCommandAutoFill, false, false, A::RunMenuCommand, M::AutoFill, 0},
      {kCommandPrintPuzzle, false, false, A::RunMenuCommand, M::PrintPuzzle, 0},
      {kCommandExport, false, false, A::RunMenuCommand, M::Export, 0},
      {kCommandAbout, false, false, A::RunMenuCommand, M::About, 0},
      {kCommandQuit, false, false, A::RunMenuCommand, M::Quit, 0},
      {kCommandSavePuzzle, false, false, A::RunMenuCommand, M::SavePuzzle, 0},
      {kCommandLoadPuzzle, false, false, A::RunMenuCommand, M::LoadPuzzle, 0},
      {kCommandSolve, false, false, A::RunMenuCommand, M::Solve, 0},
      {107, false, false, A::Nothing, M::None, 0},
      {kStatusLabelId, false, false, A::Nothing, M::None, 0},
      {-1, false, false, A::Nothing, M::None, 0},
      {40, false, true, A::Nothing, M::None, 0},
      {kCommandShowHints, false, false, A::Nothing, M::None, 0},
      {kCommandClosePage, false, false, A::Nothing, M::None, 0},
      // A digit of the popup is entered; without a popup a stale pick enters nothing.
      {kCommandDigitBase + 7, false, true, A::Nothing, M::None, 7},
      {kCommandDigitBase + 1, false, true, A::Nothing, M::None, 1},
      {kCommandDigitBase + 9, false, true, A::Nothing, M::None, 9},
      {kCommandDigitBase + 7, false, false, A::Nothing, M::None, 0},
      {kCommandDigitBase, false, true, A::Nothing, M::None, 0},
      {kCommandDigitBase + 10, false, true, A::Nothing, M::None, 0},
      // A page open: its own commands, "OK"/"Cancel", or it closes; no menu command runs.
      {kCommandEasier, true, false, A::PageCommand, M::None, 0},
      {kCommandHarder, true, false, A::PageCommand, M::None, 0},
      {kCommandAsymmetric, true, false, A::PageCommand, M::None, 0},
      {kCommandCustomPuzzle, true, false, A::PageCommand, M::None, 0},
      {kCommandShowHints, true, false, A::PageCommand, M::None, 0},
      {kCommandSolverBar, true, false, A::PageCommand, M::None, 0},
      {kCommandGenerate, true, false, A::PageCommand, M::None, 0},
      {kCommandBackground1, true, false, A::PageCommand, M::None, 0},
      {kCommandBrowse, true, false, A::PageCommand, M::None, 0},
      {kCommandNumberSet1, true, false, A::PageCommand, M::None, 0},
      {kCommandNumberSet2, true, false, A::PageCommand, M::None, 0},
      {kCommandClosePage, true, false, A::ClosePageWithCloseSound, M::None, 0},
      {kCommandQuit, true, false, A::ClosePage, M::None, 0},
      {kCommandSolve, true, false, A::ClosePage, M::None, 0},
      {137, true, false, A::ClosePage, M::None, 0},
      {226, true, false, A::ClosePage, M::None, 0},
      {233, true, false, A::ClosePage, M::None, 0},
      {-1, true, false, A::ClosePage, M::None, 0},
      {30, true, false, A::ClosePage, M::None, 0},
      // A popup opened under a page: the page closes and the digit still goes in.
      {kCommandDigitBase + 4, true, true, A::ClosePage, M::None, 4},
  };
  for (const Case& c : cases) {
    LeftRelease r = DecideLeftRelease(c.picked, c.page, c.popup);
    EXPECT_EQ(r.action, c.action) << c.picked << " page " << c.page;
    EXPECT_EQ(r.menuCommand, c.menu) << c.picked << " page " << c.page;
    EXPECT_EQ(r.digit, c.digit) << c.picked << " popup " << c.popup;
    // The hit sound has no column of its own: it is expected exactly when a page is open, even for
    // id -1.
    EXPECT_EQ(r.hitSound, c.page) << c.picked;
  }
}

// Zero means nothing to toggle. Both conditions count: base + 3 gives 3 with the popup open and 0
// without it, and an open popup does not turn 40, -1 or a menu command into a digit.
TEST(RightRelease, TogglesOnlyFromAnOpenPopupsDigit) {
  EXPECT_EQ(PencilToggleOfRightRelease(kCommandDigitBase + 3, true), 3);
  EXPECT_EQ(PencilToggleOfRightRelease(kCommandDigitBase + 3, false), 0);
  EXPECT_EQ(PencilToggleOfRightRelease(40, true), 0);
  EXPECT_EQ(PencilToggleOfRightRelease(-1, true), 0);
  EXPECT_EQ(PencilToggleOfRightRelease(kCommandSolve, true), 0);
}

}  // namespace
