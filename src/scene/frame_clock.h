#pragma once
#include <cstdint>

// The renderer's time step: seconds since the previous frame, at most 0.1 so that a stall
// (a modal dialog, a slow commit) never makes an animation overshoot.
struct FrameClock {
  bool started = false;
  uint32_t previousMilliseconds = 0;

  // Frame time for a frame at `nowMilliseconds`; 0 on the first call and when the clock
  // went backwards.
  float Advance(uint32_t nowMilliseconds);
};

constexpr float kMaxFrameSeconds = 0.1f;

// The logo's slow turn about y: 4 degrees per second, back to 0 once past 360.
float AdvanceLogoTurn(float rotY, float frameSeconds);
