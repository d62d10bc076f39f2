/*
 * Hands every caller the same generator, built on first use with state 1.
 */
#include "engine/random_source.h"

RandomSource& ProgramRandom() {
  static RandomSource source;
  return source;
}
