#include "engine/fly_in_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The angles come from three draws per cell in index order, x then y then z, each spread
// over +-360 degrees times the cell's ring m + 1 around the top-left corner.
TEST(FlyInDraws, ThreeDrawsPerCellInOrderScaledByTheRing) {
  RandomSource random, expected;
  random.Seed(5);
  expected.Seed(5);
  float angles[81][3];
  DrawFlyInAngles(random, angles);
  for (int i = 0; i < 81; ++i) {
    const float ring = float(std::max(i / 9, i % 9) + 1);
    for (int axis = 0; axis < 3; ++axis) {
      const float draw = float(expected.Next());
      EXPECT_EQ(angles[i][axis], (draw * 0.021973327f - 360.0f) * ring) << i << " " << axis;
      EXPECT_LE(std::fabs(angles[i][axis]), 360.0f * ring) << i << " " << axis;
    }
  }
  EXPECT_EQ(random.Next(), expected.Next()) << "243 draws, no more";
}

}  // namespace
