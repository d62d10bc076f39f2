#include "platform/platform.h"

uint32_t PlatformMillisecondsStep(uint32_t previous, uint32_t now) {
  // Modular difference: across the wrap it is the true small step; read as signed, a clock
  // that went back shows up as negative.
  uint32_t step = now - previous;
  return step > 0x7FFFFFFFu ? 0 : step;
}
