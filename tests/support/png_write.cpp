/*
 * Builds a whole PNG in memory and writes it in one go, with no compression library. WritePng puts
 * a filter byte before each row, StoredZlib wraps the rows in a zlib stream, and PutChunk frames
 * header, data and end mark with length and checksum.
 */
#include "png_write.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Inverting on entry and exit lets an earlier result be passed as `crc` to continue over more
// data. The subtraction gives an all-ones mask when the low bit is set, else 0.
uint32_t Crc32(const uint8_t* data, size_t length, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  PutBigEndian32(out, uint32_t(body.size()));
  // The checksum covers type and body but not the length, so those two are joined first.
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBigEndian32(out, Crc32(typed.data(), typed.size()));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t pos = 0;
  do {
    // A stored block has a 16-bit length: 70000 bytes become blocks of 65535 and 4465. The loop
    // runs once even for empty input, since the stream needs a final block.
    size_t block = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + block == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(uint8_t(block));
    out.push_back(uint8_t(block >> 8));
    // The length is repeated as its one's complement, as deflate requires.
    out.push_back(uint8_t(~block));
    out.push_back(uint8_t(~block >> 8));
    out.insert(out.end(), raw.begin() + long(pos), raw.begin() + long(pos + block));
    pos += block;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, which ends a zlib stream.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian32(out, (b << 16) | a);
  return out;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, int channels, const uint8_t* pixels) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
  size_t stride = size_t(width) * size_t(channels);
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * size_t(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), pixels + stride * size_t(y), pixels + stride * size_t(y + 1));
  }
  std::vector<uint8_t> header;
  PutBigEndian32(header, uint32_t(width));
  PutBigEndian32(header, uint32_t(height));
  header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", StoredZlib(raw));
  PutChunk(file, "IEND", {});

  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // Closing flushes buffered bytes, so a failure there counts too; the file is closed even after a
  // short write.
  return std::fclose(f) == 0 && ok;
}
