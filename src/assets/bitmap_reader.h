#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/rgb_image.h"

// Why a bitmap could not be read; each maps to the message the reader shows.
enum class BitmapError { None, OpenFailed, UnknownFormat, OutOfMemory, ConversionError };

// Decodes a Windows bitmap held in memory (with or without the 14-byte file header;
// 12-, 40-, 52-, 56-, 64-, 108- or 124-byte info header; 1, 4, 8, 16, 24 or 32 bits per
// pixel; uncompressed, bit fields or RLE4/RLE8) into tightly packed RGB rows in the
// file's row order (`topRowFirst` tells which). A picture beyond `limits` is refused as
// OutOfMemory, and run-length data far too short for the picture it claims as a
// ConversionError, both before the pixels are allocated. Shows no message; on failure
// `image` is left empty.
BitmapError DecodeBitmap(const uint8_t* data, size_t size, RgbImage* image,
                         const PictureLimits& limits = PictureLimits());

// Reads the bitmap file at `path` like DecodeBitmap (see ReadFileBytes for the files it
// refuses to read). On failure shows the matching message in a box captioned "Error",
// leaves `image` empty and returns false.
bool ReadBitmapFile(const char* path, RgbImage* image,
                    const PictureLimits& limits = PictureLimits());
