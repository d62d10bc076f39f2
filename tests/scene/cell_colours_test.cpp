/*
 * Checks where cells stand in the scene and which colour and offset each one is given. The tests
 * build small boards by hand and pass their digits, solution and givens with a set of rules to the
 * colour functions. Expected colours show the order of precedence: hovering beats a mistake, a
 * mistake beats a hint, and the box colour is what remains. The last test covers how those rules
 * are drawn from the settings and the board.
 */
#include "scene/cell_colours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene/board_geometry.h"

namespace {

// A small board: row 0 holds 5 . . | . . . | . . .; cell 40 (centre) holds 5 as well,
// cell 10 (row 1, col 1, box 0) holds 3; everything else is empty.
struct Board {
  int32_t digits[81] = {};
  int32_t solution[81] = {};
  uint8_t givens[81] = {};
  Board() {
    // Cell i gets 1 + i % 9, which repeats one digit down each column. That is no valid Sudoku,
    // but a cell is compared with its own entry alone: cell 40 wants 5 and is right, while cell 0
    // wants 1 and cell 10 wants 2, so both are wrong.
    for (int i = 0; i < 81; ++i) solution[i] = 1 + (i % 9);
    digits[0] = 5;
    digits[40] = 5;
    digits[10] = 3;
  }
};

struct Rgb {
  float r, g, b;
};

void ExpectColour(const CellTarget& t, Rgb want, const std::string& what) {
  EXPECT_FLOAT_EQ(t.colour[0], want.r) << what;
  EXPECT_FLOAT_EQ(t.colour[1], want.g) << what;
  EXPECT_FLOAT_EQ(t.colour[2], want.b) << what;
}

}  // namespace

// Neighbouring cells are 0.5 * 1.6 = 0.8 apart, and each box border adds 0.5 * 0.1 = 0.05. Column
// 8 lies past two borders, so it is 8 * 0.8 + 2 * 0.05 = 6.5 from column 0. Rows use the same
// distances with y falling.
TEST(BoardGeometry, CornersAndBoxGapsInSceneUnits) {
  struct Case {
    int cell;
    float x, y;
  } cases[] = {
      {0, -2.0f, 3.25f},
      {80, -2.0f + 6.5f, 3.25f - 6.5f},
      {3, -2.0f + 0.5f * (3 * 1.6f + 0.1f), 3.25f},       // first cell after a box gap
      {27, -2.0f, 3.25f - 0.5f * (3 * 1.6f + 0.1f)},
      {40, -2.0f + 3.25f, 3.25f - 3.25f},                  // the centre cell
  };
  for (const Case& c : cases) {
    float x, y, z;
    CellCentreInScene(c.cell, &x, &y, &z);
    EXPECT_NEAR(x, c.x, 1e-5) << c.cell;
    EXPECT_NEAR(y, c.y, 1e-5) << c.cell;
    EXPECT_FLOAT_EQ(z, -4.0f);
  }
}

// Even boxes are red and odd ones blue; cell 33 is row 3, column 6, hence box 5. A given has its
// box colour times 0.8, so 1 and 0.4 become 0.8 and 0.32. The cells marked as givens hold no
// digit, which shows that the flag alone darkens them.
TEST(CellColours, BoxColoursAndGivens) {
  Board board;
  CellColourRules rules;
  rules.showBasicMistakes = false;
  board.givens[1] = 1;   // box 0
  board.givens[3] = 1;   // box 1
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 2, -1, rules), {1, 0.4f, 0.4f}, "box 0");
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 1, -1, rules), {0.8f, 0.32f, 0.32f}, "given box 0");
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 4, -1, rules), {0.4f, 0.4f, 1}, "box 1");
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 3, -1, rules), {0.32f, 0.32f, 0.8f}, "given box 1");
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 80, -1, rules), {1, 0.4f, 0.4f}, "box 8");
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 33, -1, rules), {0.4f, 0.4f, 1}, "box 5");
  CellTarget plain = TargetForCell(board.digits, board.solution, board.givens, 2, -1, rules);
  EXPECT_EQ(plain.offset[2], 0.0f);
}

// The rules stay at their defaults, so this test also depends on mistakes being marked by default:
// cell 0 has to turn red while its partner in the conflict is hovered.
TEST(CellColours, HoveredCellIsWhiteAndRaisedEvenWhenAMistakeOrGiven) {
  Board board;
  board.digits[1] = 5;  // conflicts with cell 0
  board.givens[1] = 1;
  CellColourRules rules;
  CellTarget t = TargetForCell(board.digits, board.solution, board.givens, 1, 1, rules);
  ExpectColour(t, {1, 1, 1}, "hovered");
  EXPECT_FLOAT_EQ(t.offset[2], 0.05f);
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 0, 1, rules), {1, 0.1f, 0.1f},
               "the other cell of the conflict");
}

// The hint follows the digit under the pointer, here the 5 in cell 40 (row 4, column 4). An empty
// cell is ruled out when any 5 on the board shares its row, column or box: cell 5 is caught by the
// 5 in cell 0, not by the hovered one. Cell 60 (row 6, column 6) shares nothing with either 5 and
// stays free.
TEST(CellColours, HintTest) {
  Board board;
  struct Case {
    int cell, hovered;
    bool showHints, ruledOut;
    const char* what;
  } cases[] = {
      {5, 40, false, false, "hints off"},
      {5, 2, true, false, "hovering an empty cell rules nothing out"},
      {5, -1, true, false, "nothing hovered"},
      {5, 40, true, true, "empty cell in the row of another 5"},
      {36, 40, true, true, "empty cell in the row of the hovered 5"},
      {4, 40, true, true, "empty cell in the column of the hovered 5"},
      {30, 40, true, true, "empty cell in the box of the hovered 5"},
      {60, 40, true, false, "empty cell where 5 can still go"},
      {10, 40, true, true, "every filled cell is greyed"},
      {40, 40, true, false, "the hovered cell itself"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsRuledOutByHint(board.digits, c.cell, c.hovered, c.showHints), c.ruledOut) << c.what;

  // Cell 5 is empty and so cannot be a mistake, which leaves the hint to decide its colour.
  CellColourRules rules;
  rules.showHints = true;
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 5, 40, rules), {0.4f, 0.4f, 0.4f}, "grey");
}

TEST(CellColours, MistakeTests) {
  // Cell 0 holds 5 but the solution says 1; cell 2 holds 3 (solution 3) and repeats the 3
  // of cell 10 in box 0.
  Board board;
  board.digits[2] = 3;
  // Marking all mistakes replaces the conflict test instead of adding to it, so cell 2, right but
  // repeated, is not marked. A custom puzzle goes back to conflicts, and the same two cells then
  // swap their results. The solved row uses cell 0, wrong by the solution, so that nothing but the
  // solved flag can clear it.
  struct Case {
    bool basic, all, custom, solved;
    int cell;
    bool mistake;
    const char* what;
  } cases[] = {
      {false, true, false, false, 0, true, "all mistakes: wrong digit without conflict"},
      {false, true, false, false, 2, false, "all mistakes: right digit in conflict"},
      {true, false, false, false, 0, false, "basic: wrong digit without conflict"},
      {true, false, false, false, 2, true, "basic: conflict in the box"},
      {true, false, false, false, 10, true, "basic: both cells of a conflict"},
      {false, true, true, false, 0, false, "custom puzzle: all mistakes falls back to conflicts"},
      {false, true, true, false, 2, true, "custom puzzle: conflict"},
      {false, true, false, true, 0, false, "solved: all mistakes marks nothing"},
      {false, false, false, false, 2, false, "both off"},
      {true, false, false, false, 5, false, "empty cell"},
  };
  for (const Case& c : cases) {
    CellColourRules rules;
    rules.showBasicMistakes = c.basic;
    rules.showAllMistakes = c.all;
    rules.customPuzzle = c.custom;
    rules.solved = c.solved;
    EXPECT_EQ(IsMistake(board.digits, board.solution, c.cell, rules), c.mistake) << c.what;
  }
}

// Cell 0 qualifies for both colours: it is filled and not hovered, which the hint greys, and its 5
// repeats in cell 1.
TEST(CellColours, MistakeWinsOverHint) {
  Board board;
  board.digits[1] = 5;
  CellColourRules rules;
  rules.showHints = true;
  ExpectColour(TargetForCell(board.digits, board.solution, board.givens, 0, 40, rules), {1, 0.1f, 0.1f}, "red");
}

// Whether the board is custom is its own kind: the type the settings choose for the next
// puzzle does not make a board with givens custom, nor one without them generated.
TEST(CellColours, RulesTakeTheOptionsFromTheSettingsAndTheKindFromTheBoard) {
  struct Case {
    const char* what;
    uint8_t settingsType;
    bool givens, custom;
  } cases[] = {
      {"no givens, asymmetric chosen", 0, false, true},
      {"no givens, custom chosen", 5, false, true},
      {"givens, custom chosen", 5, true, false},
      {"givens, rotational chosen", 1, true, false},
  };
  for (const Case& c : cases) {
    SettingsRecord settings;
    settings.symmetryType = c.settingsType;
    settings.showHints = 1;
    // The two mistake options get opposite values so that mixing them up would show.
    settings.showBasicMistakes = 0;
    settings.showAllMistakes = 1;
    PuzzleBoard board;
    // A single given is enough to make the board not custom.
    board.givenFlags[7] = c.givens;
    board.solved = 1;
    const CellColourRules rules = ColourRulesOf(settings, board);
    EXPECT_EQ(rules.customPuzzle, c.custom) << c.what;
    EXPECT_TRUE(rules.showHints && rules.showAllMistakes && rules.solved) << c.what;
    EXPECT_FALSE(rules.showBasicMistakes) << c.what;
  }
}
