#pragma once
#include <cstdint>

// Whole seconds of a playing time, as the clock shows it: truncated towards zero; negative
// or not-a-number times count as 0, huge ones stop at the largest count.
uint32_t WholeSeconds(float elapsedSeconds);
