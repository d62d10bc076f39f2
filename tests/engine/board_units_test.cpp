#include <gtest/gtest.h>

#include "engine/board_units.h"

namespace {

// A 7 at cell 40 (row 4, column 4, the centre box) and nothing else.
struct UnitCase {
  int cell;
  bool sees;
};

TEST(DigitElsewhereInUnits, SeesThePeersOfRowColumnAndBoxOnly) {
  int32_t grid[81] = {};
  grid[40] = 7;
  const UnitCase cases[] = {
      {36, true},   // same row, first column
      {44, true},   // same row, last column
      {4, true},    // same column, top row
      {76, true},   // same column, bottom row
      {30, true},   // same box, corner (row 3, column 3)
      {50, true},   // same box, corner (row 5, column 5)
      {40, false},  // the cell itself does not count
      {0, false},   // another box, row and column
      {29, false},  // row 3, column 2: beside the box
      {51, false},  // row 5, column 6: beside the box
  };
  for (const UnitCase& c : cases) {
    EXPECT_EQ(DigitElsewhereInUnits(grid, c.cell, 7), c.sees) << "cell " << c.cell;
    EXPECT_FALSE(DigitElsewhereInUnits(grid, c.cell, 3)) << "cell " << c.cell;
  }
}

}  // namespace
