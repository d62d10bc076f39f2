/*
 * Stores pictures as floats while they are painted and converts them to bytes once at the end, so
 * repeated blending does not accumulate 8-bit rounding.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>

Picture::Picture(int w, int h) : width(w), height(h), rgb(size_t(w) * size_t(h) * 3, 0.0f) {}

// Has no bounds check, unlike Blend, so callers must keep x and y inside the picture.
void Picture::Set(int x, int y, Colour colour) {
  float* pixel = At(x, y);
  pixel[0] = colour.r;
  pixel[1] = colour.g;
  pixel[2] = colour.b;
}

void Picture::Blend(int x, int y, Colour colour, float amount) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  float* pixel = At(x, y);
  pixel[0] += (colour.r - pixel[0]) * amount;
  pixel[1] += (colour.g - pixel[1]) * amount;
  pixel[2] += (colour.b - pixel[2]) * amount;
}

std::vector<uint8_t> Picture::ToBytes() const {
  std::vector<uint8_t> bytes(rgb.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The dither lies in [-0.5, 0.5) and is shared by the three channels, so it does not tint
      // greys. A level of 100.3 becomes 101 in about 30% of pixels and 100 in the rest, while a
      // whole level stays unchanged.
      float dither = HashNoise(x, y, 0x5eed) - 0.5f;
      for (int c = 0; c < 3; ++c) {
        size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c);
        float value = std::floor(rgb[i] * 255.0f + 0.5f + dither);
        bytes[i] = uint8_t(std::clamp(value, 0.0f, 255.0f));
      }
    }
  }
  return bytes;
}

Colour Mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float HashNoise(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // A float holds 24 bits exactly, so the quotient cannot round up to 1.
  return float(h & 0xFFFFFF) / float(0x1000000);
}
