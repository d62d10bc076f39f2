#include <gtest/gtest.h>

#include <ctime>

#include "platform.h"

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
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  uint32_t expected = static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u + now.tv_nsec / 1000000);
  EXPECT_LE(PlatformMillisecondsStep(expected, PlatformMilliseconds()), 1000u);
  EXPECT_EQ(PlatformMillisecondsStep(PlatformMilliseconds(), expected), 0u);  // it never runs back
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
