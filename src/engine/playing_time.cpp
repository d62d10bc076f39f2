/*
 * Clamps a float before casting, as out-of-range casts are undefined.
 */
#include "engine/playing_time.h"

uint32_t WholeSeconds(float elapsedSeconds) {
  if (!(elapsedSeconds > 0)) return 0;
  // As a float, the literal rounds to 2^32.
  if (elapsedSeconds >= 4294967295.0f) return UINT32_MAX;
  return uint32_t(elapsedSeconds);
}
