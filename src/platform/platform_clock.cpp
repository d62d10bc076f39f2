#include <ctime>

#include "platform.h"

namespace {

PlatformClock g_clockOverride = nullptr;

uint64_t MonotonicMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

// Counted from the first reading rather than from boot: callers that turn the count into
// seconds as a float keep millisecond precision for hours instead of losing it after days
// of uptime.
uint32_t MillisecondsSinceStart() {
  static const uint64_t start = MonotonicMilliseconds();
  return static_cast<uint32_t>(MonotonicMilliseconds() - start);  // wraps at 2^32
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
