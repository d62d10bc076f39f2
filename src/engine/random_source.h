#pragma once
#include <cstdint>

// A pseudo-random source: a linear congruential generator (state * 214013 + 2531011 mod
// 2^32) whose draws are bits 16..30 of the new state. The game keeps one, seeded with the
// time once, and hands it to the generator and the spin kicks; the same seed gives the
// same puzzles and spins.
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
