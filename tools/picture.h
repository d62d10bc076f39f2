#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Colour {
  float r, g, b;
};

// A float RGB picture being painted, top row first, channels 0 to 1.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<float> rgb;

  Picture(int width, int height);
  float* At(int x, int y) { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
  void Set(int x, int y, Colour colour);
  // Mixes `colour` over the pixel with weight `amount` (0 keeps it, 1 replaces it).
  void Blend(int x, int y, Colour colour, float amount);
  // 8-bit RGB rows, top row first, with a fixed tiny dither so gradients do not band.
  std::vector<uint8_t> ToBytes() const;
};

Colour Mix(Colour a, Colour b, float t);

// A deterministic hash of pixel coordinates and a seed, uniform in [0, 1).
float HashNoise(int x, int y, uint32_t seed);
