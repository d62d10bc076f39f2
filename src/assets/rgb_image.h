#pragma once
#include <cstddef>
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
// Largest pixel count any reader accepts: 8192 x 8192, twice an 8K UHD screen, so no
// picture made to be a background is refused. Its 192 MB of RGB pixels (and the texture
// made from them) are the most a picture may cost; a bare 16384 x 16384 would be 768 MB.
constexpr uint64_t kMaxImagePixels = uint64_t{8192} * 8192;
// Largest picture file worth reading: the largest accepted picture stored at 4 bytes a
// pixel, the most any reader's format takes, and 1 MB for headers, palettes and colour
// maps. A larger file is refused from its size, before anything is read.
constexpr size_t kMaxPictureFileBytes = size_t{kMaxImagePixels} * 4 + (size_t{1} << 20);

// What a picture may cost, checked by every reader before it allocates the pixels: the
// longest side (the GL implementation's largest texture, when known) and the pixel count.
struct PictureLimits {
  int maxSide = kMaxImageSide;
  uint64_t maxPixels = kMaxImagePixels;

  // Whether a `width` x `height` picture (both at least 1) is within both bounds.
  bool Allow(uint64_t width, uint64_t height) const {
    return width >= 1 && height >= 1 && width <= uint64_t(maxSide) &&
           height <= uint64_t(maxSide) && width * height <= maxPixels;
  }
};
