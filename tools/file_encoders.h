#pragma once
#include <cstdint>
#include <vector>

// Baseline JPEG of 8-bit RGB rows (top row first) at `quality` 1-100. `fullColour` keeps
// the chroma at full resolution, for pictures with sharp coloured edges. Empty on failure.
std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb, int quality, bool fullColour);

// Uncompressed 32-bit TGA of 8-bit RGBA rows (top row first), stored bottom row first.
std::vector<uint8_t> EncodeTga32(int width, int height, const std::vector<uint8_t>& rgba);

// 16-bit PCM mono WAV; samples beyond [-1, 1] are clipped.
std::vector<uint8_t> EncodeWav16(const std::vector<float>& samples, int sampleRate);

// PNG of 8-bit RGBA rows (top row first), as zlib stored blocks: icons are small, and a
// reader needs nothing but the format. Empty on failure.
std::vector<uint8_t> EncodePngRgba(int width, int height, const std::vector<uint8_t>& rgba);
