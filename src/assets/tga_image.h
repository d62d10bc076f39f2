#pragma once
#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/rgb_image.h"

// Return codes of TgaImage::Load.
constexpr int kTgaOpened = 1;       // the file was opened (pixels may still be absent)
constexpr int kTgaOpenFailed = 13;  // the file could not be opened

// A TGA picture: rows bottom row first, pixels as `format` says (GL_RGBA: 4 bytes,
// red-green-blue-alpha; GL_RGB: 3 bytes, red-green-blue), tightly packed. Reads
// uncompressed and run-length true-colour (15/16/24/32 bits), colour-mapped and
// greyscale files; rows stored top first are turned to bottom first.
struct TgaImage {
  std::vector<uint8_t> pixels;  // empty when the file held no readable picture
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;  // depth stored in the file
  int pixelCount = 0;    // width × height; 0 for sides above kMaxImageSide
  GLenum format = 0;     // GL_RGBA, GL_RGB, or 0 when there are no pixels

  // Reads the file at `path`. Returns kTgaOpened when it could be opened, even if its
  // pixel data was damaged or cut short, its picture beyond `limits` or the file too large
  // to read (then `pixels` stays empty), else kTgaOpenFailed, also for anything but a
  // regular file (see ReadFileBytes).
  int Load(const char* path, const PictureLimits& limits = PictureLimits());
  // Decodes a TGA file held in memory; false (and no pixels) when it cannot or when the
  // picture is beyond `limits`, which is checked before the pixels are allocated.
  bool Decode(const uint8_t* data, size_t size, const PictureLimits& limits = PictureLimits());
};
