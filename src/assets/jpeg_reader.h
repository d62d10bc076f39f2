#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/rgb_image.h"

// Even a picture of one flat colour needs about a byte per few hundred pixels; a header
// that claims more pixels than this per file byte is refused before decoding.
constexpr uint64_t kMaxJpegPixelsPerFileByte = 4096;

// Decodes a baseline or progressive JPEG (greyscale or colour) held in memory into RGB
// rows, bottom row first, each row padded to a multiple of 4 bytes. Other channel
// counts, damaged data, pictures beyond `limits` and headers claiming far more pixels than
// the file could describe give false and an empty image, the last two before the pixels
// are allocated; a broken file never ends the process.
bool DecodeJpeg(const uint8_t* data, size_t size, RgbImage* image,
                const PictureLimits& limits = PictureLimits());

// Reads the JPEG file at `path` like DecodeJpeg (see ReadFileBytes for the files it refuses
// to read); false (silently) when it cannot.
bool ReadJpegFile(const char* path, RgbImage* image, const PictureLimits& limits = PictureLimits());
