#pragma once
#include <cstdint>
#include <string>

// Writes an 8-bit RGB or RGBA picture as a PNG file (uncompressed deflate blocks).
// `pixels` holds `height` rows of `width` * `channels` bytes, top row first.
// Returns false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, int channels, const uint8_t* pixels);
