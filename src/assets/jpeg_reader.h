#pragma once
#include <cstddef>
#include <cstdint>

#include "rgb_image.h"

// Decodes a baseline or progressive JPEG (greyscale or colour) held in memory into RGB
// rows, bottom row first, each row padded to a multiple of 4 bytes. Other channel
// counts, damaged data and oversized pictures give false and an empty image; a broken
// file never ends the process.
bool DecodeJpeg(const uint8_t* data, size_t size, RgbImage* image);

// Reads the JPEG file at `path` like DecodeJpeg; false (silently) when it cannot.
bool ReadJpegFile(const char* path, RgbImage* image);
