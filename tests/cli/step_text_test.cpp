#include "cli/step_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LogicStep Placement(Technique technique, int cell, int digit, const std::vector<int>& proof) {
  LogicStep step;
  step.technique = technique;
  step.placedCell = static_cast<int8_t>(cell);
  step.digit = static_cast<int8_t>(digit);
  for (int c : proof) step.proofCells[step.proofCount++] = static_cast<int8_t>(c);
  return step;
}

LogicStep Elimination(Technique technique, int digit, const std::vector<int>& removed, const std::vector<int>& proof) {
  LogicStep step = Placement(technique, -1, digit, proof);
  for (int c : removed) step.removedCells[step.removedCount++] = static_cast<int8_t>(c);
  return step;
}

std::string Text(const LogicStep& step) {
  char text[kStepTextSize];
  const size_t length = FormatStep(step, text);
  EXPECT_EQ(length, std::string(text).size());
  return std::string(text, length);
}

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
  return std::string(text, FormatRating(result, text));
}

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
