// PlatformMilliseconds on every system: the count from the first reading, or the clock a
// test put in its place.
#include "platform/platform.h"
#include "platform/system_clock.h"

namespace {

PlatformClock g_clockOverride = nullptr;

// Counted from the first reading rather than from boot: callers that turn the count into
// seconds as a float keep millisecond precision for hours instead of losing it after days
// of uptime. The difference of two wrapping counts is right across the wrap.
uint32_t MillisecondsSinceStart() {
  static const uint32_t start = SystemMillisecondCount();
  return SystemMillisecondCount() - start;
}

}  // namespace

uint32_t PlatformMilliseconds() {
  return g_clockOverride ? g_clockOverride() : MillisecondsSinceStart();
}

void PlatformOverrideClock(PlatformClock clock) { g_clockOverride = clock; }
