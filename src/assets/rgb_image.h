#pragma once
#include <cstdint>
#include <vector>

// Decoded picture as 8-bit red-green-blue pixels. `pixels` holds `height` rows of
// `rowBytes` bytes each (3 × width, plus padding where a reader pads its rows);
// empty means no image. The record owns its pixels.
struct RgbImage {
  std::vector<uint8_t> pixels;
  int width = 0;
  int height = 0;
  int rowBytes = 0;
  bool topRowFirst = false;  // rows run top to bottom (else bottom row first)
};

// Largest picture side any reader accepts; larger sides are refused as damaged files.
constexpr int kMaxImageSide = 16384;
