#pragma once
#include <cstdint>

// The program's one pseudo-random source: a linear congruential generator
// (state * 214013 + 2531011 mod 2^32) whose draws are bits 16..30 of the new state.
struct RandomSource {
  uint32_t state = 1;

  // Restarts the sequence from `seed`.
  void Seed(uint32_t seed) { state = seed; }
  // Advances the state and returns the next draw, 0..32767.
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
  }
};

// The program-wide instance; the game seeds it once with the time in seconds, the
// generator and the spin kicks draw from it.
RandomSource& ProgramRandom();
