#include "platform/frame_pacing.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/platform.h"

namespace {

using Clock = FramePacing::Clock;

TEST(FramePacing, UnknownRatesFallBackTo60Hz) {
  struct Case {
    int hz;
    int expectedHz;
  };
  for (Case c : {Case{0, kFallbackRefreshHz}, Case{-1, kFallbackRefreshHz}, Case{75, 75}, Case{144, 144}}) {
    FramePacing pacing;
    pacing.SetRefreshRate(c.hz);
    EXPECT_EQ(pacing.period, std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / c.expectedHz)
        << c.hz;
    EXPECT_EQ(pacing.refreshHz, c.expectedHz) << c.hz;
  }
}

// A frame that came early is held to the end of its period; a late one is not held, and
// the next period starts where it really ended.
TEST(FramePacing, EarlyFramesWaitForTheirDeadlineLateOnesDoNot) {
  FramePacing pacing;
  pacing.Start(50);
  Clock::time_point deadline = pacing.lastFrameEnd + pacing.period;
  pacing.WaitForFrameEnd();
  // Some systems' sleeps end a few microseconds early; unheld, the frame would end a whole
  // period before its deadline.
  EXPECT_GE(pacing.lastFrameEnd, deadline - std::chrono::milliseconds(1));

  pacing.lastFrameEnd = Clock::now() - std::chrono::seconds(1);
  Clock::time_point before = Clock::now();
  pacing.WaitForFrameEnd();
  EXPECT_GE(pacing.lastFrameEnd, before);
}

TEST(FramePacing, NullWindowIsHeldToTheFallbackRate) {
  EXPECT_EQ(PlatformRefreshRate(nullptr), kFallbackRefreshHz);
}

}  // namespace
