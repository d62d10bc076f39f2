/*
 * Runs tables of key presses through DecideKey and checks which game action comes out. A press is
 * described by its key, its modifiers, whether it is a repeat and what is open over the board; the
 * result is one KeyAction plus the digit, step or command id that belongs to it. A second table
 * varies the number row, because on some layouts Shift is part of typing a digit. MoveSelection is
 * checked separately on plain cell numbers, and KeyQueue as a bounded first-in, first-out store of
 * presses. The tests share no state, so rows can be added or reordered freely.
 */
#include "input/key_rules.h"

#include <gtest/gtest.h>

#include "input/key_input.h"
#include "widgets/command_ids.h"

namespace {

// The rows join these flags with |, as in kCtrl | kShift, so none of them depends on the
// platform's actual values.
constexpr int kShift = kPlatformShift, kCtrl = kPlatformCtrl, kAlt = kPlatformAlt;
// The tests pass digits 0 to 9; the queue test takes i % 10 to stay in that range.
constexpr PlatformKey Digit(int d) { return PlatformDigitKey(d); }
// Letters are given in lower case and Shift only through the modifiers, so Ctrl+Shift+Z is
// Letter('z') with kCtrl | kShift.
constexpr PlatformKey Letter(char c) { return PlatformLetterKey(c); }

// An extra modifier is not ignored: Ctrl+Q clicks Quit but Ctrl+Shift+Q does nothing, and Left
// moves but Ctrl+Left does not. Alt cancels a digit even together with Ctrl, because Windows
// reports AltGr as Ctrl+Alt, and a rule that looked at Ctrl alone would set a mark while the
// player types an AltGr character.
TEST(KeyRules, EveryKeyWithItsModifiersOverTheBoardAPageAndAPopup) {
  using A = KeyAction;
  using S = SelectionStep;
  // What lies over the board. Both means a page and a popup at once. The enum is unscoped so that
  // rows can use the bare names and the failure text can print the value as a number.
  enum Open { Nothing, Page, Popup, Both, EndOfGame };
  struct Case {
    PlatformKey key;
    int modifiers;
    bool repeat;
    Open open;
    A action;
    // Its meaning depends on the action. With ClickButton, -1 stands for a click that hits no
    // button. For None, EmptyCell, Undo, Redo and ClosePopup the 0 is a filler that is not
    // compared.
    int value;  // the digit, the command id or the step
  } cases[] = {
      // Over the board.
      {PlatformKey::Left, 0, false, Nothing, A::MoveSelection, int(S::Left)},
      {PlatformKey::Right, 0, false, Nothing, A::MoveSelection, int(S::Right)},
      {PlatformKey::Up, 0, false, Nothing, A::MoveSelection, int(S::Up)},
      {PlatformKey::Down, 0, false, Nothing, A::MoveSelection, int(S::Down)},
      {PlatformKey::Left, kCtrl, false, Nothing, A::None, 0},
      {Digit(1), 0, false, Nothing, A::EnterDigit, 1},
      {Digit(9), 0, false, Nothing, A::EnterDigit, 9},
      {Digit(4), kCtrl, false, Nothing, A::ToggleMark, 4},
      {Digit(4), kShift, false, Nothing, A::ToggleMark, 4},
      {Digit(4), kCtrl | kShift, false, Nothing, A::ToggleMark, 4},
      {Digit(4), kAlt, false, Nothing, A::None, 0},
      {Digit(4), kCtrl | kAlt, false, Nothing, A::None, 0},  // AltGr on Windows
      {Digit(0), 0, false, Nothing, A::EmptyCell, 0},
      {PlatformKey::Delete, 0, false, Nothing, A::EmptyCell, 0},
      {PlatformKey::Backspace, 0, false, Nothing, A::EmptyCell, 0},
      {Digit(0), kCtrl, false, Nothing, A::None, 0},
      {PlatformKey::Escape, 0, false, Nothing, A::None, 0},
      {Letter('z'), kCtrl, false, Nothing, A::Undo, 0},
      {Letter('y'), kCtrl, false, Nothing, A::Redo, 0},
      {Letter('z'), kCtrl | kShift, false, Nothing, A::Redo, 0},
      {Letter('z'), 0, false, Nothing, A::None, 0},
      {Letter('z'), kCtrl | kAlt, false, Nothing, A::None, 0},
      {Letter('n'), kCtrl, false, Nothing, A::ClickButton, kCommandNewPuzzle},
      {Letter('s'), kCtrl, false, Nothing, A::ClickButton, kCommandSavePuzzle},
      {Letter('o'), kCtrl, false, Nothing, A::ClickButton, kCommandLoadPuzzle},
      {Letter('p'), kCtrl, false, Nothing, A::ClickButton, kCommandPrintPuzzle},
      {Letter('e'), kCtrl, false, Nothing, A::ClickButton, kCommandExport},
      {Letter('q'), kCtrl, false, Nothing, A::ClickButton, kCommandQuit},
      {PlatformKey::F1, 0, false, Nothing, A::ClickButton, kCommandInstructions},
      {Letter('q'), 0, false, Nothing, A::None, 0},
      {Letter('q'), kCtrl | kShift, false, Nothing, A::None, 0},
      {Letter('a'), kCtrl, false, Nothing, A::None, 0},
      {PlatformKey::F1, kCtrl, false, Nothing, A::None, 0},
      {PlatformKey::Other, 0, false, Nothing, A::None, 0},
      // A repeat only moves the selection.
      {PlatformKey::Down, 0, true, Nothing, A::MoveSelection, int(S::Down)},
      {Digit(5), 0, true, Nothing, A::None, 0},
      {Digit(5), kCtrl, true, Nothing, A::None, 0},
      {PlatformKey::Delete, 0, true, Nothing, A::None, 0},
      {Letter('z'), kCtrl, true, Nothing, A::None, 0},
      {Letter('s'), kCtrl, true, Nothing, A::None, 0},
      // A page is modal: Escape is a click beside its buttons, a menu key a click on its
      // button (which closes the page); nothing else acts.
      {PlatformKey::Escape, 0, false, Page, A::ClickButton, -1},
      {Letter('q'), kCtrl, false, Page, A::ClickButton, kCommandQuit},
      {PlatformKey::F1, 0, false, Page, A::ClickButton, kCommandInstructions},
      {PlatformKey::Escape, 0, true, Page, A::None, 0},
      {PlatformKey::Left, 0, false, Page, A::None, 0},
      {Digit(5), 0, false, Page, A::None, 0},
      {Digit(5), kShift, false, Page, A::None, 0},
      {PlatformKey::Delete, 0, false, Page, A::None, 0},
      {Letter('z'), kCtrl, false, Page, A::None, 0},
      {Letter('y'), kCtrl, false, Page, A::None, 0},
      // The end-of-game page is a page that lets undo through, and redo not.
      {Letter('z'), kCtrl, false, EndOfGame, A::Undo, 0},
      {Letter('z'), kCtrl, true, EndOfGame, A::None, 0},
      {Letter('y'), kCtrl, false, EndOfGame, A::None, 0},
      {Letter('z'), kCtrl | kShift, false, EndOfGame, A::None, 0},
      {Digit(5), 0, false, EndOfGame, A::None, 0},
      {PlatformKey::Escape, 0, false, EndOfGame, A::ClickButton, -1},
      {Letter('n'), kCtrl, false, EndOfGame, A::ClickButton, kCommandNewPuzzle},
      // A popup (a button held) takes only Escape, which closes it, before a page.
      {PlatformKey::Escape, 0, false, Popup, A::ClosePopup, 0},
      {PlatformKey::Escape, 0, false, Both, A::ClosePopup, 0},
      {PlatformKey::Escape, kShift, false, Popup, A::None, 0},
      {PlatformKey::Escape, 0, true, Popup, A::None, 0},
      {Digit(5), 0, false, Popup, A::None, 0},
      {PlatformKey::Right, 0, false, Popup, A::None, 0},
      {PlatformKey::Right, 0, true, Popup, A::None, 0},
      {Letter('q'), kCtrl, false, Popup, A::None, 0},
      {Letter('q'), kCtrl, false, Both, A::None, 0},
  };
  for (const Case& c : cases) {
    // EndOfGame has to set the page flag too, since it is a page with one exception. The flags for
    // page, popup and end of game come out as true, true, false for Both and true, false, true for
    // EndOfGame.
    const bool page = c.open == Page || c.open == Both || c.open == EndOfGame;
    // Repeat, page, popup and end of game are neighbouring bools, so swapping two of them would
    // still compile. The rows with different things open are what would show the mistake.
    const KeyDecision d = DecideKey(c.key, c.modifiers, PlatformNumberRow::Digits, c.repeat, page,
                                    c.open == Popup || c.open == Both, c.open == EndOfGame);
    // The rows have no names, so the message rebuilds the inputs that identify one. Key and open
    // appear as their enum numbers.
    const std::string what = "key " + std::to_string(int(c.key)) + " modifiers " + std::to_string(c.modifiers) +
                             " repeat " + std::to_string(c.repeat) + " open " + std::to_string(c.open);
    // EXPECT rather than ASSERT, so one wrong row does not hide the results of those after it.
    EXPECT_EQ(d.action, c.action) << what;
    // Compares only the field of the decision that the expected action gives a meaning to.
    switch (c.action) {
      case A::MoveSelection: EXPECT_EQ(int(d.step), c.value) << what; break;
      case A::EnterDigit:
      case A::ToggleMark: EXPECT_EQ(d.digit, c.value) << what; break;
      case A::ClickButton: EXPECT_EQ(d.commandId, c.value) << what; break;
      default: break;
    }
  }
}

// Where the main row types digits only with Shift (French), Shift+digit is how a player
// types the digit: it enters, and Ctrl alone marks. Elsewhere Shift marks as Ctrl does.
// The other keys are the same on both.
TEST(KeyRules, ShiftIsPartOfTheDigitWhereTheLayoutTypesDigitsWithShift) {
  using A = KeyAction;
  // The same press can differ between the two rows: Shift+7 marks 7 on kPlain but enters 7 on
  // kShifted, and Shift+0 does nothing on kPlain but empties the cell on kShifted. Ctrl+Shift+7
  // marks on both. Shift is forgiven for digit keys only, so Shift+Delete and Shift+Left still do
  // nothing on kShifted.
  constexpr PlatformNumberRow kPlain = PlatformNumberRow::Digits, kShifted = PlatformNumberRow::DigitsWithShift;
  struct Case {
    PlatformNumberRow row;
    PlatformKey key;
    int modifiers;
    A action;
    int digit;
  } cases[] = {
      {kPlain, Digit(7), 0, A::EnterDigit, 7},
      {kPlain, Digit(7), kShift, A::ToggleMark, 7},
      {kPlain, Digit(7), kCtrl, A::ToggleMark, 7},
      {kPlain, Digit(7), kCtrl | kShift, A::ToggleMark, 7},
      {kPlain, Digit(0), kShift, A::None, 0},
      {kShifted, Digit(7), 0, A::EnterDigit, 7},  // the key that types "è" alone
      {kShifted, Digit(7), kShift, A::EnterDigit, 7},
      {kShifted, Digit(1), kShift, A::EnterDigit, 1},
      {kShifted, Digit(9), kShift, A::EnterDigit, 9},
      {kShifted, Digit(7), kCtrl, A::ToggleMark, 7},
      {kShifted, Digit(7), kCtrl | kShift, A::ToggleMark, 7},
      {kShifted, Digit(7), kAlt, A::None, 0},
      {kShifted, Digit(7), kAlt | kShift, A::None, 0},
      {kShifted, Digit(7), kCtrl | kAlt, A::None, 0},  // AltGr on Windows
      {kShifted, Digit(0), 0, A::EmptyCell, 0},
      {kShifted, Digit(0), kShift, A::EmptyCell, 0},
      {kShifted, Digit(0), kCtrl, A::None, 0},
      {kShifted, PlatformKey::Delete, kShift, A::None, 0},
      {kShifted, PlatformKey::Left, kShift, A::None, 0},
      {kShifted, Letter('z'), kCtrl, A::Undo, 0},
      {kShifted, Letter('z'), kCtrl | kShift, A::Redo, 0},
      {kShifted, Letter('q'), kCtrl | kShift, A::None, 0},
  };
  for (const Case& c : cases) {
    // Not a repeat, no page and no popup, so only the number row, the key and the modifiers
    // decide.
    const KeyDecision d = DecideKey(c.key, c.modifiers, c.row, false, false, false);
    const std::string what = "row " + std::to_string(int(c.row)) + " key " + std::to_string(int(c.key)) +
                             " modifiers " + std::to_string(c.modifiers);
    EXPECT_EQ(d.action, c.action) << what;
    // Unlike in the first table, the digit is compared on every row, so a decision that neither
    // enters nor marks must leave it at 0.
    EXPECT_EQ(d.digit, c.digit) << what;
  }
  // A repeat still enters nothing, and a page or a popup takes no digit on either row.
  EXPECT_EQ(DecideKey(Digit(7), kShift, kShifted, true, false, false).action, A::None);
  EXPECT_EQ(DecideKey(Digit(7), kShift, kShifted, false, true, false).action, A::None);
  EXPECT_EQ(DecideKey(Digit(7), kShift, kShifted, false, false, true).action, A::None);
}

// Cells are numbered 0 to 80 row by row, nine to a row, so the centre is 4 * 9 + 4 = 40. Left and
// Right change the number by 1, Up and Down by 9. At an edge the step stays in its own row or
// column: Left from 36 gives 44, not 35, and Up from 4 gives 76.
TEST(KeyRules, TheSelectionStartsInTheCentreAndWrapsAroundItsRowOrColumn) {
  using S = SelectionStep;
  struct Case {
    // Both -1 and 81, the numbers just outside the grid, count as no selection; the direction is
    // then ignored and the result is 40.
    int from;
    S step;
    int to;
  } cases[] = {
      {-1, S::Left, 40}, {-1, S::Down, 40}, {81, S::Up, 40},  // none yet: the centre
      {40, S::Left, 39}, {40, S::Right, 41}, {40, S::Up, 31}, {40, S::Down, 49},
      {36, S::Left, 44}, {44, S::Right, 36},                  // around the row
      {4, S::Up, 76},    {76, S::Down, 4},                    // around the column
      {0, S::Left, 8},   {0, S::Up, 72},    {80, S::Right, 72}, {80, S::Down, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveSelection(c.from, c.step), c.to) << c.from << " " << int(c.step);
}

TEST(KeyQueue, KeepsTheOrderPressedAndDropsKeysBeyondItsRoom) {
  KeyQueue queue;
  KeyPress key;
  // An empty queue answers false, which is how a caller knows that it has taken every press.
  EXPECT_FALSE(queue.Pop(&key));
  // Around the ring more than once.
  for (int round = 0; round < 3; ++round) {
    // The modifiers carry i as a serial number, because the digit keys repeat after ten and could
    // not prove the order.
    for (int i = 0; i < KeyQueue::kCapacity; ++i) EXPECT_TRUE(queue.Push({Digit(i % 10), i, false})) << i;
    // A full queue refuses the newest press and keeps the older ones; the pops below still find 0,
    // 1, 2 and so on.
    EXPECT_FALSE(queue.Push({PlatformKey::Escape, 0, false}));
    for (int i = 0; i < KeyQueue::kCapacity; ++i) {
      // ASSERT, because the comparison below means something only after a successful Pop.
      ASSERT_TRUE(queue.Pop(&key)) << i;
      EXPECT_EQ(key.modifiers, i);
    }
    EXPECT_FALSE(queue.Pop(&key));
    // One more press after the queue has been emptied. In a ring of kCapacity slots this starts
    // the next round one slot further on, so its fill wraps at a different place. It is popped
    // again at once, as each round needs an empty queue to fit kCapacity presses.
    queue.Push({PlatformKey::Left, 0, false});
    ASSERT_TRUE(queue.Pop(&key));
    EXPECT_EQ(key.key, PlatformKey::Left);
  }
}

}  // namespace
