/*
 * Checks the two ways the 81 pieces can start to appear: flying in from behind in rings, or fading
 * in where they rest. Each test looks at the offsets, angles and colours right after the start
 * call, before any fade step has run.
 */
#include "scene/piece_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/fly_in_draws.h"

namespace {

TEST(PieceAnimation, TheFlyInStartsEachRingFurtherBackAndMoreTransparent) {
  auto pieces = std::make_unique<PieceAnimation>();
  // A colour left from before, which the fly-in must overwrite with white.
  pieces->colours[40][0] = 0.3f;
  RandomSource random, expected;
  random.Seed(11);
  // Equal seeds let the second generator foretell the angles that the first one hands to the
  // fly-in.
  expected.Seed(11);
  pieces->StartFlyIn(random);
  float angles[81][3];
  DrawFlyInAngles(expected, angles);
  for (int i = 0; i < 81; ++i) {
    // The ring is the larger of row and column, plus one. Cell 40, in row 4 and column 4, is in
    // ring 5: offset -0.25 and alpha -5.
    const float ring = float(std::max(i / 9, i % 9) + 1);
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(pieces->angles[i][axis], angles[i][axis]) << i;
    EXPECT_EQ(pieces->offsets[i][0], 0.0f) << i;
    EXPECT_EQ(pieces->offsets[i][1], 0.0f) << i;
    EXPECT_FLOAT_EQ(pieces->offsets[i][2], -0.05f * ring) << i;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(pieces->colours[i][c], 1.0f) << i;
    EXPECT_EQ(pieces->colours[i][3], -ring) << i;
  }
  // The corners: the top-left cell in the first ring, the last row and column in the ninth.
  EXPECT_EQ(pieces->colours[0][3], -1.0f);
  EXPECT_EQ(pieces->colours[8][3], -9.0f);
  EXPECT_FLOAT_EQ(pieces->offsets[80][2], -0.45f);
  // Equal next numbers show that the fly-in drew just what DrawFlyInAngles draws, so later draws
  // stay in step.
  EXPECT_EQ(random.Next(), expected.Next());
}

TEST(PieceAnimation, TheFadeInStartsEveryPieceAtRestAndTransparentBlack) {
  auto pieces = std::make_unique<PieceAnimation>();
  RandomSource random;
  pieces->StartFlyIn(random);
  // The fly-in and this full turn leave values that the fade-in has to clear, or zeros would prove
  // nothing.
  pieces->angles[3][1] = 360;
  pieces->StartFadeIn();
  for (int i = 0; i < 81; ++i) {
    for (float v : pieces->offsets[i]) EXPECT_EQ(v, 0) << i;
    for (float v : pieces->angles[i]) EXPECT_EQ(v, 0) << i;
    for (float v : pieces->colours[i]) EXPECT_EQ(v, 0) << i;
  }
}

}  // namespace
