#pragma once
// Inside the platform layer: the sleep after each swap that holds the game loop to the
// display's refresh rate where vsync does not, on every system.
#include <chrono>

// The rate assumed when the system does not say what the display's is.
constexpr int kFallbackRefreshHz = 60;

struct FramePacing {
  using Clock = std::chrono::steady_clock;
  int refreshHz = kFallbackRefreshHz;  // the display's refresh rate, frames a second
  Clock::duration period{};            // one refresh of the display
  Clock::time_point lastFrameEnd{};

  // Paces at `hz` frames a second from now on; 0 or less, the system not saying, counts
  // as kFallbackRefreshHz.
  void SetRefreshRate(int hz);
  // SetRefreshRate, with the first frame counted from now.
  void Start(int hz);
  // Called right after the swap: sleeps out what is left of the frame's period, if more
  // than a millisecond, then counts the next frame from now.
  void WaitForFrameEnd();
};
