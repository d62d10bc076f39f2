/*
 * Turns millisecond readings into capped frame times, and frame times into the logo's angle.
 */
#include "scene/frame_clock.h"

#include "platform/platform.h"

float FrameClock::Advance(uint32_t nowMilliseconds) {
  if (!started) {
    started = true;
    previousMilliseconds = nowMilliseconds;
  }
  uint32_t step = PlatformMillisecondsStep(previousMilliseconds, nowMilliseconds);
  // The full reading is stored even when the step is capped, so the time cut off is dropped, not
  // caught up later.
  previousMilliseconds = nowMilliseconds;
  float seconds = float(step) * 0.001f;
  return seconds > kMaxFrameSeconds ? kMaxFrameSeconds : seconds;
}

float AdvanceLogoTurn(float rotY, float frameSeconds) {
  rotY += 4 * frameSeconds;
  return rotY > 360 ? 0 : rotY;
}
