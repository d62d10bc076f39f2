/*
 * Checks three rules that work on plain values, with no view or session set up: where a popup sits
 * and how its buttons lie, which presses may open one, and how a random draw becomes a piece's
 * spin. The expected numbers are written out here, so changing the layout or the draw mapping
 * means changing them too. Failures stream the cell, button text or draw that went wrong.
 */
#include "input/cell_input_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PopupLayout, SitsOverItsCellAndHoldsTheNineDigitsInPadOrder) {
  struct Case {
    // Origins step 0.45 per cell, right and down: cell 40 is row 4, column 4, so x = -1.35 + 4 *
    // 0.45 = 0.45 and y = 2.07 - 4 * 0.45 = 0.27.
    int cell;
    float x, y;
  } cases[] = {{0, -1.35f, 2.07f}, {8, 2.25f, 2.07f}, {40, 0.45f, 0.27f}, {80, 2.25f, -1.53f}};
  for (const Case& c : cases) {
    float x, y;
    PopupOrigin(c.cell, &x, &y);
    EXPECT_NEAR(x, c.x, 1e-5f) << c.cell;
    EXPECT_NEAR(y, c.y, 1e-5f) << c.cell;
  }
  std::set<int> ids;
  for (const PopupButtonSpec& b : kPopupButtons) {
    int digit = DigitOfCommand(b.id);
    // Below 1 the column and row formulas mean nothing, so the test stops here.
    ASSERT_GE(digit, 1);
    ids.insert(b.id);
    EXPECT_EQ(std::string(b.text), std::to_string(digit));
    // Column by (digit - 1) mod 3 from the left, row by (digit - 1) div 3 from the top.
    EXPECT_NEAR(b.x, 0.02f + 0.15f * float((digit - 1) % 3), 1e-5f) << b.text;
    EXPECT_NEAR(b.y, 0.17f + 0.15f * float((digit - 1) / 3), 1e-5f) << b.text;
    // Inside the popup.
    EXPECT_LE(b.x + kPopupButtonWidth, kPopupWidth);
    EXPECT_LE(b.y, kPopupHeight);
  }
  // A set drops repeats, so two buttons sharing a command would leave fewer than nine.
  EXPECT_EQ(ids.size(), 9u);
}

TEST(PopupOpening, GivensPagesOpenPopupsAndASolvedBoardDecideWhichPressOpensOne) {
  // Hovered values -1 and 81 fall just outside this array, so they must be refused before it is
  // indexed; 0 and 80 are its ends.
  uint8_t givens[81] = {};
  givens[5] = 1;
  struct Case {
    int hovered;
    bool popupOpen, pageOpen, solved;
    bool number, pencil;
  } cases[] = {
      {10, false, false, false, true, true},
      {5, false, false, false, false, false},   // a given: neither button
      {-1, false, false, false, false, false},  // no hovered cell
      {81, false, false, false, false, false},
      {10, true, false, false, false, false},   // a second press while a popup is open
      {10, false, true, false, true, false},    // a page stops only the right button
      {10, false, false, true, false, false},   // a solved board, its last cell still hovered
      {0, false, false, false, true, true},
      {80, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayOpenNumberPopup(c.hovered, c.popupOpen, c.solved, givens), c.number) << c.hovered;
    EXPECT_EQ(MayOpenPencilPopup(c.hovered, c.popupOpen, c.pageOpen, c.solved, givens), c.pencil)
        << c.hovered << " page " << c.pageOpen << " solved " << c.solved;
  }
}

TEST(SpinStart, DrawModFourPicksTheAxisAndDirectionAndKeepsTheOtherAngles) {
  struct Case {
    int draw;
    float x, y, z;
  } cases[] = {
      {0, 360, 7, 9}, {1, -360, 7, 9}, {2, 5, 360, 9}, {3, 5, -360, 9},
      {32767, 5, -360, 9}, {32764, 360, 7, 9},
  };
  for (const Case& c : cases) {
    // Three different starting angles show which ones survive: draw 32767 leaves remainder 3, so
    // only y changes, to -360.
    float angles[3] = {5, 7, 9};
    const PieceSpin spin = SpinOfDraw(c.draw);
    angles[spin.axis] = spin.degrees;
    EXPECT_EQ(angles[0], c.x) << c.draw;
    EXPECT_EQ(angles[1], c.y) << c.draw;
    EXPECT_EQ(angles[2], c.z) << c.draw;
  }
}

}  // namespace
