#include <windows.h>
#include <mmsystem.h>

#include "platform.h"

namespace {

PlatformClock g_clockOverride = nullptr;

// Counted from the first reading rather than from boot, as on every system: callers that
// turn the count into seconds as a float keep millisecond precision for hours.
uint32_t MillisecondsSinceStart() {
  static const DWORD start = timeGetTime();
  return static_cast<uint32_t>(timeGetTime() - start);  // both wrap at 2^32
}

}  // namespace

uint32_t PlatformMilliseconds() {
  return g_clockOverride ? g_clockOverride() : MillisecondsSinceStart();
}

void PlatformOverrideClock(PlatformClock clock) { g_clockOverride = clock; }

uint32_t PlatformMillisecondsStep(uint32_t previous, uint32_t now) {
  // Modular difference: across the wrap it is the true small step; read as signed, a clock
  // that went back shows up as negative.
  uint32_t step = now - previous;
  return step > 0x7FFFFFFFu ? 0 : step;
}
