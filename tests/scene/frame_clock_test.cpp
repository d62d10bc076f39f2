/*
 * Checks that millisecond times become frame steps between 0 and 0.1 s, and that the logo's angle
 * restarts at zero once past 360 degrees.
 */
#include "scene/frame_clock.h"

#include <gtest/gtest.h>

TEST(FrameClock, StepsAreCappedAndNeverNegative) {
  FrameClock clock;
  struct Step {
    uint32_t now;
    float seconds;
  } steps[] = {
      {1000, 0},          // first frame
      {1016, 0.016f},
      {1116, 0.1f},
      {9000, 0.1f},       // after a stall
      {8000, 0},          // clock set back
      {8033, 0.033f},
  };
  // One clock takes the steps in order, as each is measured from the time before: after the
  // set-back to 8000, 8033 gives 0.033 s.
  for (const Step& s : steps) EXPECT_FLOAT_EQ(clock.Advance(s.now), s.seconds) << s.now;

  FrameClock nearWrap;
  EXPECT_EQ(nearWrap.Advance(0xFFFFFFF0u), 0.0f);
  // 16 ms up to the wrap and 5 after it make 21.
  EXPECT_FLOAT_EQ(nearWrap.Advance(0x00000005u), 0.021f);  // across the wrap at 2^32
}

TEST(LogoTurn, FourDegreesPerSecondBackToZeroPastAFullTurn) {
  EXPECT_FLOAT_EQ(AdvanceLogoTurn(-15, 0.1f), -14.6f);
  EXPECT_FLOAT_EQ(AdvanceLogoTurn(359.9f, 0.01f), 359.94f);
  // 359.9 + 0.4 passes 360 and gives 0, not the remainder 0.3; exactly 360 stays.
  EXPECT_EQ(AdvanceLogoTurn(359.9f, 0.1f), 0.0f);
  EXPECT_FLOAT_EQ(AdvanceLogoTurn(360, 0), 360.0f);
}
