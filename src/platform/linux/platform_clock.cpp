/*
 * Counts on the monotonic clock, so setting the system's date or time does not move it.
 */
#include <ctime>

#include "platform/system_clock.h"

uint32_t SystemMillisecondCount() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  uint64_t milliseconds =
      static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(milliseconds);  // wraps at 2^32
}
