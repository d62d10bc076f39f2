#pragma once
#include <cstdint>
#include <vector>

// Encodes top-row-first pixels of `components` bytes (1 grey, 3 RGB, 4 CMYK) as a JPEG.
std::vector<uint8_t> EncodeJpeg(int width, int height, int components, bool progressive,
                                const std::vector<uint8_t>& pixels, int quality = 100);
// libjpeg's own decode to RGB, top row first, rows tightly packed.
std::vector<uint8_t> ReferenceDecodeRgb(const std::vector<uint8_t>& jpeg);
