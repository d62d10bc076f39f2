/*
 * Builds solver steps and ratings by hand and compares the line written for each, character by
 * character, with a literal or a string put together in the test. Placement fills the fields
 * common to the step builders; Elimination builds on it, and Chain and Alternating build on
 * Elimination. Step lines go through Text and rating lines through RatingText. No board is
 * involved, so the steps need only be well formed, not possible in a real puzzle.
 */
#include "cli/step_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Cells count row by row from 0. The proof goes in after whatever proofCount already holds, in the
// order given, and that order is the order in the text. Nothing here limits its length; the
// callers pass at most nine cells.
LogicStep Placement(Technique technique, int cell, int digit, const std::vector<int>& proof) {
  LogicStep step;
  step.technique = technique;
  step.placedCell = static_cast<int8_t>(cell);
  step.digit = static_cast<int8_t>(digit);
  for (int c : proof) step.proofCells[step.proofCount++] = static_cast<int8_t>(c);
  return step;
}

// A placedCell of -1 marks a step that places nothing; digit is then the one taken out of the
// removed cells.
LogicStep Elimination(Technique technique, int digit, const std::vector<int>& removed, const std::vector<int>& proof) {
  LogicStep step = Placement(technique, -1, digit, proof);
  for (int c : removed) step.removedCells[step.removedCount++] = static_cast<int8_t>(c);
  return step;
}

std::string Text(const LogicStep& step) {
  char text[kStepTextSize];
  const size_t length = FormatStep(step, text);
  // Comparing the returned length with the C string's length shows that the text ends in a zero
  // byte exactly there and holds none earlier.
  EXPECT_EQ(length, std::string(text).size());
  return std::string(text, length);
}

// A cell's name comes from cell / 9 + 1 and cell % 9 + 1: cell 19 is 2 and 1, so r3c2, and cell 80
// is r9c9.
TEST(StepTextTest, WritesPlacementsAndEliminationsWithCellsFromOne) {
  const struct {
    LogicStep step;
    const char* text;
  } cases[] = {
      {Placement(Technique::kHiddenSingle, 4, 3, {4}), "hidden-single place r1c5=3 by r1c5"},
      {Placement(Technique::kNakedSingle, 80, 9, {80}), "naked-single place r9c9=9 by r9c9"},
      {Placement(Technique::kNakedSingle, 0, 1, {0}), "naked-single place r1c1=1 by r1c1"},
      {Elimination(Technique::kPointing, 4, {6, 7}, {9, 19}), "pointing remove 4 from r1c7 r1c8 by r2c1 r3c2"},
      {Elimination(Technique::kClaiming, 7, {72}, {0, 1}), "claiming remove 7 from r9c1 by r1c1 r1c2"},
      {Elimination(Technique::kNakedPair, 3, {2, 5, 8}, {0, 1}), "naked-pair remove 3 from r1c3 r1c6 r1c9 by r1c1 r1c2"},
      {Elimination(Technique::kHiddenQuad, 2, {10}, {9, 10, 11, 12}),
       "hidden-quad remove 2 from r2c2 by r2c1 r2c2 r2c3 r2c4"},
      {Elimination(Technique::kSwordfish, 5, {3, 30}, {0, 8, 9, 17, 18, 26, 27, 35, 36}),
       "swordfish remove 5 from r1c4 r4c4 by r1c1 r1c9 r2c1 r2c9 r3c1 r3c9 r4c1 r4c9 r5c1"},
      {Elimination(Technique::kXYZWing, 8, {40}, {41, 42, 50}), "xyz-wing remove 8 from r5c5 by r5c6 r5c7 r6c6"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.step), c.text);
}

std::string CellName(int cell) { return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1); }

// A forcing chain that removes its first placement's digit from its cell; `links` are
// (cell, digit) pairs, the first the assumption.
LogicStep Chain(const std::vector<std::pair<int, int>>& links, int emptyCell, int emptyUnit, int emptyDigit) {
  // The proof starts empty because the loop below fills it from the links, alongside the chain.
  LogicStep step = Elimination(Technique::kForcingChain, links[0].second, {links[0].first}, {});
  for (const auto& [cell, digit] : links) {
    // Only the proof stops at kMaxProofCells; the chain takes every link, so a long chain shows
    // fewer cells after "by" than in its brackets.
    if (step.proofCount < kMaxProofCells) step.proofCells[step.proofCount++] = static_cast<int8_t>(cell);
    step.chain.cells[step.chain.count] = static_cast<int8_t>(cell);
    step.chain.digits[step.chain.count++] = static_cast<int8_t>(digit);
  }
  // The cell left without a digit closes the proof if there is room; -1 means the contradiction
  // lies in a unit instead.
  if (emptyCell >= 0 && step.proofCount < kMaxProofCells) step.proofCells[step.proofCount++] = static_cast<int8_t>(emptyCell);
  step.chain.emptyCell = static_cast<int8_t>(emptyCell);
  // Units run boxes 0 to 8, rows 9 to 17, columns 18 to 26, as the expected texts show: 5 is box
  // 6, 17 is row 9 and 26 is column 9. The contradiction uses either emptyCell or emptyUnit with
  // emptyDigit, and the unused one of the two is -1.
  step.chain.emptyUnit = static_cast<int8_t>(emptyUnit);
  step.chain.emptyDigit = static_cast<int8_t>(emptyDigit);
  return step;
}

// The first link is the assumption and the later ones its consequences. With a single link there
// is no consequence to list, so "then" leads straight to the contradiction.
TEST(StepTextTest, AForcingChainIsWrittenAsItsProof) {
  const struct {
    LogicStep step;
    const char* text;
  } cases[] = {
      {Chain({{21, 5}, {23, 2}, {39, 7}}, 44, -1, 0),
       "forcing-chain remove 5 from r3c4 by r3c4 r3c6 r5c4 r5c9 (if r3c4 were 5, then r3c6=2, r5c4=7 and r5c9 "
       "could hold no digit: a contradiction, so r3c4 is not 5)"},
      {Chain({{0, 1}}, 1, -1, 0),
       "forcing-chain remove 1 from r1c1 by r1c1 r1c2 (if r1c1 were 1, then r1c2 could hold no digit: a "
       "contradiction, so r1c1 is not 1)"},
      {Chain({{0, 1}, {10, 2}}, -1, 5, 9),
       "forcing-chain remove 1 from r1c1 by r1c1 r2c2 (if r1c1 were 1, then r2c2=2 and box 6 would have no place "
       "for 9: a contradiction, so r1c1 is not 1)"},
      {Chain({{80, 9}}, -1, 17, 3),
       "forcing-chain remove 9 from r9c9 by r9c9 (if r9c9 were 9, then row 9 would have no place for 3: a "
       "contradiction, so r9c9 is not 9)"},
      {Chain({{80, 9}}, -1, 26, 4),
       "forcing-chain remove 9 from r9c9 by r9c9 (if r9c9 were 9, then column 9 would have no place for 4: a "
       "contradiction, so r9c9 is not 9)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.step), c.text);
}

// An X- or XY-Chain: links (cell, digit) by turns, off then on.
LogicStep Alternating(Technique technique, const std::vector<std::pair<int, int>>& links, const std::vector<int>& removed) {
  // The first link's digit is the one removed. The proof stays empty, so in these lines the
  // bracket follows "by" directly.
  LogicStep step = Elimination(technique, links[0].second, removed, {});
  for (const auto& [cell, digit] : links) {
    step.chain.cells[step.chain.count] = static_cast<int8_t>(cell);
    step.chain.digits[step.chain.count++] = static_cast<int8_t>(digit);
  }
  return step;
}

TEST(StepTextTest, ChainsAndColoursAreWrittenAsTheirProof) {
  LogicStep colours = Elimination(Technique::kSimpleColouring, 5, {30}, {0, 53, 4, 49});
  // The chain repeats the proof cells in the same order, since the text names them twice: once
  // after "by" and once by colour.
  for (int cell : {0, 53, 4, 49}) {
    colours.chain.cells[colours.chain.count] = static_cast<int8_t>(cell);
    colours.chain.digits[colours.chain.count++] = 5;
  }
  // The first two links have one colour and the rest the other, which gives r1c1 r6c9 against r1c5
  // r6c5.
  colours.chain.colourSplit = 2;
  const struct {
    LogicStep step;
    const char* text;
  } cases[] = {
      {Alternating(Technique::kXChain, {{0, 5}, {4, 5}, {49, 5}, {52, 5}}, {30}),
       "x-chain remove 5 from r4c4 by (if r1c1 were not 5, then r1c5=5, r6c5 not 5, r6c8=5: so r1c1 or r6c8 is 5)"},
      {Alternating(Technique::kXYChain, {{0, 3}, {0, 7}, {4, 7}, {4, 3}}, {2}),
       "xy-chain remove 3 from r1c3 by (if r1c1 were not 3, then r1c1=7, r1c5 not 7, r1c5=3: so r1c1 or r1c5 is 3)"},
      {colours, "simple-colouring remove 5 from r4c4 by r1c1 r6c9 r1c5 r6c5 (5 goes either in r1c1 r6c9 or in r1c5 r6c5)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.step), c.text);
}

// The longest chain there is, a placement in every cell, is written whole.
TEST(StepTextTest, TheLongestChainFitsWhole) {
  std::vector<std::pair<int, int>> links;
  std::string cells, placements;
  for (int cell = 0; cell < kMaxChainLinks; ++cell) {
    // The digit is just the column number, so columns repeat digits; only the length of the text
    // matters here.
    links.push_back({cell, cell % 9 + 1});
    if (cell < kMaxProofCells) cells += " " + CellName(cell);
    // Cell 0 is the assumption and is left out. The last placement, cell 80, takes " and" instead
    // of a comma, which relies on the chain having 81 links.
    if (cell > 0) placements += " " + CellName(cell) + "=" + std::to_string(cell % 9 + 1) + (cell < 80 ? "," : " and");
  }
  const std::string expected = "forcing-chain remove 1 from r1c1 by" + cells + " (if r1c1 were 1, then" + placements +
                               " column 9 would have no place for 9: a contradiction, so r1c1 is not 1)";
  EXPECT_EQ(Text(Chain(links, -1, 26, 9)), expected);
}

// An elimination from every cell with every proof cell is the longest line there is; it
// is written whole.
TEST(StepTextTest, TheLongestStepFitsWhole) {
  std::vector<int> all;
  std::string expected = "hidden-triple remove 9 from";
  for (int i = 0; i < 81; ++i) {
    all.push_back(i);
    expected += " " + CellName(i);
  }
  expected += " by";
  // Cells 72 to 80 are also among the removed ones, and both lists must still be written in full.
  for (int i = 72; i < 81; ++i) expected += " " + CellName(i);
  EXPECT_EQ(Text(Elimination(Technique::kHiddenTriple, 9, all, {72, 73, 74, 75, 76, 77, 78, 79, 80})), expected);
}

std::string RatingText(PuzzleRating rating, int steps, bool stuck, int hardest) {
  RatingResult result;
  result.rating = rating;
  result.path.steps = steps;
  result.path.stuck = stuck;
  result.path.hardest = static_cast<int8_t>(hardest);
  char text[kRatingTextSize];
  // FormatRating fills the buffer before the string is built, as arguments are evaluated before
  // the constructor runs.
  return std::string(text, FormatRating(result, text));
}

// A stuck path prints "stuck" even when a hardest technique is set, as with kNakedPair and 23
// steps. Without a technique (-1) an unstuck path prints "none", while the ratings kNone and kMany
// stand alone without a step count. The largest 32-bit count must fit the buffer too.
TEST(StepTextTest, WritesRatingLines) {
  const struct {
    PuzzleRating rating;
    int steps;
    bool stuck;
    int hardest;
    const char* text;
  } cases[] = {
      {PuzzleRating::kModerate, 47, false, static_cast<int>(Technique::kPointing), "moderate pointing 47"},
      {PuzzleRating::kEasy, 58, false, static_cast<int>(Technique::kHiddenSingle), "easy hidden-single 58"},
      {PuzzleRating::kHard, 70, false, static_cast<int>(Technique::kXYWing), "hard xy-wing 70"},
      {PuzzleRating::kExtreme, 64, false, static_cast<int>(Technique::kForcingChain), "extreme forcing-chain 64"},
      {PuzzleRating::kFiendish, 23, true, static_cast<int>(Technique::kNakedPair), "fiendish stuck 23"},
      {PuzzleRating::kFiendish, 0, true, -1, "fiendish stuck 0"},
      {PuzzleRating::kEasy, 0, false, -1, "easy none 0"},
      {PuzzleRating::kNone, 0, false, -1, "none"},
      {PuzzleRating::kMany, 0, false, -1, "many"},
      {PuzzleRating::kModerate, 2147483647, false, static_cast<int>(Technique::kHiddenTriple),
       "moderate hidden-triple 2147483647"},
  };
  for (const auto& c : cases) EXPECT_EQ(RatingText(c.rating, c.steps, c.stuck, c.hardest), c.text);
}

}  // namespace
