#include <gtest/gtest.h>

#include <chrono>

#include "platform/platform.h"

namespace {

// Without a display there is no window; a caller's wait must still last its timeout
// rather than return at once and let the loop spin.
TEST(PlatformWaitEvent, NullWindowWaitsOutTheTimeoutWithNoEvent) {
  for (int timeout : {-5, 0, 120}) {
    PlatformEvent event{};
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PlatformWaitEvent(nullptr, timeout, &event)) << timeout;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, timeout - 1.0) << timeout;
  }
}

}  // namespace
