#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Little-endian byte strings for handcrafted picture and model files.
struct ByteBuilder {
  std::vector<uint8_t> bytes;

  ByteBuilder& U8(unsigned v) {
    bytes.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  ByteBuilder& U16(unsigned v) { return U8(v & 0xFF).U8(v >> 8 & 0xFF); }
  ByteBuilder& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  ByteBuilder& F32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return U32(bits);
  }
  ByteBuilder& Text(const std::string& s) {  // with its NUL
    bytes.insert(bytes.end(), s.begin(), s.end());
    return U8(0);
  }
  ByteBuilder& Append(const std::vector<uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  size_t size() const { return bytes.size(); }
};

// A binary PPM (P6) picture, top row first, as test reference.
struct PpmPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};
bool ReadPpm(const std::string& path, PpmPicture* picture);

std::vector<uint8_t> ReadWholeFile(const std::string& path);
// Writes `bytes` to a file under the test outputs, its name prefixed with the running
// test case's name, and returns its path.
std::string WriteTestFile(const std::string& name, const std::vector<uint8_t>& bytes);
