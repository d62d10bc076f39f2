#include "scene/piece_fade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "scene/entry_rules.h"

namespace {
const CellTarget kWhiteRaised = {{1, 1, 1}, {0, 0, 0.05f}};

// Equal values, as drawing sees them (a negative zero angle turns nothing either).
bool Same(const float* a, const float* b, int count) {
  for (int i = 0; i < count; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
}  // namespace

TEST(PieceFade, MovesPartWayAndSnapsClose) {
  float colour[4] = {0, 0, 0, 0};
  float offset[3] = {0, 0, 0};
  float angles[3] = {360, 0, 0};
  // A factor of 0.1 covers a tenth of the remaining way: the angle goes from 360 to 324 and the
  // offset from 0 to 0.005. Alpha has no entry in the target and heads for 1.
  FadePiece(colour, offset, angles, kWhiteRaised, 0.1f, true);
  EXPECT_FLOAT_EQ(colour[0], 0.1f);
  EXPECT_FLOAT_EQ(colour[3], 0.1f);
  EXPECT_FLOAT_EQ(offset[2], 0.005f);
  EXPECT_FLOAT_EQ(angles[0], 324.0f);

  float near[4] = {0.99995f, 1, 1, 0.99995f};
  float tiny[3] = {0.00005f, 0, 0.05f};
  float small[3] = {0.0001f, 0, 0};
  // Exact comparison matters here: a proportional step alone would only come ever closer to the
  // target without landing on it.
  FadePiece(near, tiny, small, kWhiteRaised, 0.1f, true);
  EXPECT_EQ(near[0], 1.0f);
  EXPECT_EQ(near[3], 1.0f);
  EXPECT_EQ(tiny[0], 0.0f);
  EXPECT_EQ(small[0], 0.0f);
}

TEST(PieceFade, AnimationOffJumpsColoursButStillFadesOffsetsAndAngles) {
  float colour[4] = {0, 0, 0, -2};
  float offset[3] = {0, 0, 0};
  float angles[3] = {0, -360, 0};
  FadePiece(colour, offset, angles, kWhiteRaised, 0.1f, false);
  EXPECT_EQ(colour[0], 1.0f);
  EXPECT_EQ(colour[3], 1.0f);
  EXPECT_FLOAT_EQ(offset[2], 0.005f);
  EXPECT_FLOAT_EQ(angles[1], -324.0f);
}

TEST(PieceFade, NegativeAlphaIsNotClampedColoursAre) {
  float colour[4] = {1.5f, -1, 0, -1};
  float offset[3] = {};
  float angles[3] = {};
  const CellTarget target = {{1, 0, 0}, {0, 0, 0}};
  // Alpha moves from -1 to -0.625 and stays negative. Red would reach about 1.41 and green about
  // -0.81, so both are clamped to the range 0 to 1.
  FadePiece(colour, offset, angles, target, 0.1875f, true);
  EXPECT_LT(colour[3], 0.0f);  // still invisible during the fly-in
  EXPECT_EQ(colour[0], 1.0f);
  EXPECT_EQ(colour[1], 0.0f);
}

// At rest means that no step of any size would change the piece: the rule must agree with
// the fade itself on pieces on their targets and on pieces a hair away.
TEST(PieceFade, AtRestExactlyWhenNoStepChangesThePiece) {
  const CellTarget target = {{0.32f, 0.32f, 0.8f}, {0, 0, 0.05f}};
  struct Case {
    const char* what;
    float colour[4], offset[3], angles[3];
    bool atRest;
  } cases[] = {
      {"on its target", {0.32f, 0.32f, 0.8f, 1}, {0, 0, 0.05f}, {0, 0, 0}, true},
      {"a negative zero angle", {0.32f, 0.32f, 0.8f, 1}, {0, 0, 0.05f}, {-0.0f, 0, 0}, true},
      {"red a hair off", {0.32005f, 0.32f, 0.8f, 1}, {0, 0, 0.05f}, {0, 0, 0}, false},
      {"blue still fading", {0.32f, 0.32f, 0.7f, 1}, {0, 0, 0.05f}, {0, 0, 0}, false},
      {"alpha a hair below 1", {0.32f, 0.32f, 0.8f, 0.99995f}, {0, 0, 0.05f}, {0, 0, 0}, false},
      {"flying in", {1, 1, 1, -0.5f}, {0, 0, 0.05f}, {0, 0, 0}, false},
      {"still rising", {0.32f, 0.32f, 0.8f, 1}, {0, 0, 0.04999f}, {0, 0, 0}, false},
      {"spin nearly done", {0.32f, 0.32f, 0.8f, 1}, {0, 0, 0.05f}, {0, 0.00011f, 0}, false},
      {"spinning", {0.32f, 0.32f, 0.8f, 1}, {0, 0, 0.05f}, {279.3f, 0, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PieceAtRest(c.colour, c.offset, c.angles, target), c.atRest) << c.what;
    for (float k : {FadeFactor(0.001f), FadeFactor(1.0f / 60), FadeFactor(0.1f)})
      for (bool animation : {true, false}) {
        float colour[4], offset[3], angles[3];
        std::memcpy(colour, c.colour, sizeof colour);
        std::memcpy(offset, c.offset, sizeof offset);
        std::memcpy(angles, c.angles, sizeof angles);
        FadePiece(colour, offset, angles, target, k, animation);
        bool unchanged = Same(colour, c.colour, 4) && Same(offset, c.offset, 3) && Same(angles, c.angles, 3);
        EXPECT_EQ(unchanged, c.atRest) << c.what << ", k " << k << ", animation " << animation;
      }
  }
}

// A spin kicked to +360 (or -360) fades every frame and commits in the first frame whose
// angle lies in a window; the frame number and angle depend on the frame rate.
TEST(CommitWindow, SpinCommitsAtTheFrameOfItsRate) {
  struct Case {
    const char* rate;
    float frameSeconds;
    bool animation;
    float kickX, kickY;
    int frame;
    float angle;
  } cases[] = {
      {"60 fps", 1.0f / 60, true, 360, 0, 8, 279.3f},
      {"30 fps", 1.0f / 30, true, 0, 360, 4, 278.1f},
      {"30 fps, kicked backwards", 1.0f / 30, true, -360, 0, 4, 278.1f},
      {"10 fps jumps over 270", 0.1f, true, 360, 0, 7, 84.2f},
      {"below 10 fps the step is capped", 0.1f, true, 0, -360, 7, 84.2f},
      {"animation off", 1.0f / 60, false, 360, 0, 1, 348.75f},
  };
  for (const Case& c : cases) {
    float colour[4] = {1, 1, 1, 1}, offset[3] = {}, angles[3] = {c.kickX, c.kickY, 0};
    const CellTarget target = {{1, 1, 1}, {0, 0, 0}};
    int frame = 0;
    for (frame = 1; frame <= 100; ++frame) {
      // Each frame keeps 1 minus the factor of the angle. At 60 fps that is 0.96875, and eight
      // frames bring 360 to 279.3, just under 280. At 10 fps it is 0.8125: the angle drops from
      // 292.5 to 237.7, over the window around 270, and commits only at 84.2 in the window around
      // 90.
      FadePiece(colour, offset, angles, target, FadeFactor(c.frameSeconds), c.animation);
      if (IsInCommitWindow(angles[0], angles[1], c.animation)) break;
    }
    EXPECT_EQ(frame, c.frame) << c.rate;
    EXPECT_NEAR(std::fabs(angles[0] + angles[1]), c.angle, 0.1f) << c.rate;
  }
  EXPECT_FLOAT_EQ(FadeFactor(1.0f / 60), 0.03125f);
  EXPECT_FLOAT_EQ(FadeFactor(0.1f), 0.1875f);
}

TEST(CommitWindow, Bounds) {
  struct Case {
    float x, y;
    bool commit;
  } cases[] = {{0, 0, true},       {0.00009f, 0, true}, {0.001f, 0, false}, {80, 0, false},
               {80.5f, 0, true},   {99.9f, 0, true},    {100, 0, false},    {260, 0, false},
               {270, 0, true},     {-270, 0, true},     {180, 90, true},    {280, 0, false},
               {300, -30, true},   {-190, 100, true},   {350, 0, false},
               // a spin kicked while the other angle still turns: edge-on by either alone
               {275, -350, true},  {30, -265, true},    {-95, 355, true},   {300, -350, false}};
  for (const Case& c : cases) EXPECT_EQ(IsInCommitWindow(c.x, c.y, true), c.commit) << c.x << " " << c.y;
  EXPECT_TRUE(IsInCommitWindow(350, 0, false));
}

// The tails end early, yet what the player sees keeps to the long decay that used to run
// until a hair from the target: at every frame the spin within half a degree of it and each
// colour channel within half an 8-bit step, and the last state exactly the target.
TEST(PieceFade, TailsEndSoonAndKeepToTheLongDecay) {
  constexpr float kLongTailSnap = 0.0001f;
  const CellTarget target = {{0.32f, 0.32f, 0.8f}, {0, 0, 0.05f}};
  for (float frameSeconds : {1.0f / 144, 1.0f / 80, 1.0f / 60, 1.0f / 30, 0.1f}) {
    const float k = FadeFactor(frameSeconds);
    float colour[4] = {1, 1, 1, 1}, offset[3] = {}, angles[3] = {0, -360, 0};
    float longColour[4] = {1, 1, 1, 1}, longAngle = -360;
    int frame = 0;
    while (!PieceAtRest(colour, offset, angles, target) && frame < 10000) {
      FadePiece(colour, offset, angles, target, k, true);
      ++frame;
      longAngle *= 1 - k;
      if (std::fabs(longAngle) < kLongTailSnap) longAngle = 0;
      for (int c = 0; c < 3; ++c) {
        longColour[c] = longColour[c] * (1 - k) + target.colour[c] * k;
        if (std::fabs(longColour[c] - target.colour[c]) < kLongTailSnap) longColour[c] = target.colour[c];
        EXPECT_LT(std::fabs(colour[c] - longColour[c]), 0.5f / 255) << frameSeconds << " s, frame " << frame;
      }
      EXPECT_LT(std::fabs(angles[1] - longAngle), 0.5f) << frameSeconds << " s, frame " << frame;
    }
    const float seconds = frame * frameSeconds;
    EXPECT_LT(seconds, 3.6f) << "a spin at " << frameSeconds << " s a frame";
    EXPECT_GT(seconds, 3.0f) << "a spin at " << frameSeconds << " s a frame";
    EXPECT_TRUE(Same(colour, target.colour, 3) && colour[3] == 1 && Same(offset, target.offset, 3));
    EXPECT_TRUE(angles[0] == 0 && angles[1] == 0 && angles[2] == 0);
  }
}
