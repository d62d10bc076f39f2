#include <gtest/gtest.h>

#include <ctime>

#include "platform/platform.h"

namespace {

uint32_t g_fakeNow = 0;
uint32_t FakeClock() { return g_fakeNow; }

TEST(PlatformClock, OverrideStepsExactlyAndNullRestoresTheRealClock) {
  PlatformOverrideClock(FakeClock);
  g_fakeNow = 1000;
  EXPECT_EQ(PlatformMilliseconds(), 1000u);
  g_fakeNow += 33;
  EXPECT_EQ(PlatformMilliseconds(), 1033u);

  PlatformOverrideClock(nullptr);
  uint32_t first = PlatformMilliseconds();
  EXPECT_NE(first, 1033u);
  EXPECT_LE(PlatformMillisecondsStep(first, PlatformMilliseconds()), 1000u);
}

// The real clock counts from the process's first reading, so that seconds formed from it
// as a float stay precise: after days of uptime a float of seconds since boot would step
// in quarter seconds.
TEST(PlatformClock, RealClockStartsNearZeroAndAdvances) {
  uint32_t start = PlatformMilliseconds();
  EXPECT_LT(start, 60u * 1000u);  // the test process is young
  timespec pause{0, 20 * 1000 * 1000};
  nanosleep(&pause, nullptr);
  uint32_t step = PlatformMillisecondsStep(start, PlatformMilliseconds());
  EXPECT_GE(step, 20u);
  EXPECT_LT(step, 5000u);
}

TEST(PlatformClock, StepAcrossTheWrapAndBackwards) {
  struct Case {
    uint32_t previous, now, step;
  } cases[] = {
      {100, 116, 16},
      {5, 5, 0},
      {0xFFFFFFF0u, 0x10u, 0x20u},       // the 49.7-day wrap: still the true small step
      {0xFFFFFFFFu, 0u, 1u},
      {200, 100, 0},                     // a clock set back counts as no time
      {0x10u, 0xFFFFFFF0u, 0},           // backwards across the wrap
      {0, 0x7FFFFFFFu, 0x7FFFFFFFu},     // the longest forward step
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlatformMillisecondsStep(c.previous, c.now), c.step) << c.previous << " -> " << c.now;
}

}  // namespace
