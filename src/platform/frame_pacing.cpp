#include "platform/frame_pacing.h"

#include <thread>

void FramePacing::SetRefreshRate(int hz) {
  refreshHz = hz > 0 ? hz : kFallbackRefreshHz;
  period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / refreshHz;
}

void FramePacing::Start(int hz) {
  SetRefreshRate(hz);
  lastFrameEnd = Clock::now();
}

void FramePacing::WaitForFrameEnd() {
  // With working vsync the swap itself waited for the display and the deadline has passed;
  // otherwise sleep out the rest of the refresh period. The next period is counted from
  // when this frame really ended, so a slow frame is not followed by a burst.
  Clock::time_point deadline = lastFrameEnd + period;
  Clock::time_point now = Clock::now();
  constexpr auto kSlack = std::chrono::milliseconds(1);
  if (now + kSlack < deadline) {
    std::this_thread::sleep_until(deadline);
    now = Clock::now();
  }
  lastFrameEnd = now;
}
