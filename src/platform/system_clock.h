#pragma once
// Inside the platform layer: the system's half of PlatformMilliseconds
// (platform_milliseconds.cpp), defined in each system's platform_clock.cpp.
#include <cstdint>

// A monotonic count of milliseconds from some moment of the system's choosing, wrapping at
// 2^32; only differences between two readings mean anything.
uint32_t SystemMillisecondCount();
