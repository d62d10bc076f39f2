#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Little-endian reads from a byte buffer that never step outside it. A read past the
// end yields 0 and sets `failed`, so a decoder can read a whole header and check once.
struct ByteReader {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool failed = false;

  size_t Remaining() const { return pos < size ? size - pos : 0; }
  bool Has(size_t count) const { return count <= Remaining(); }
  // Moves on `count` bytes; false (and `failed`) when fewer remain.
  bool Skip(size_t count) {
    if (!Has(count)) {
      failed = true;
      pos = size;
      return false;
    }
    pos += count;
    return true;
  }
  // Copies `count` bytes out; false (and `failed`, nothing copied) when fewer remain.
  bool Bytes(void* out, size_t count) {
    if (!Has(count)) return Skip(count);
    if (count != 0) std::memcpy(out, data + pos, count);
    pos += count;
    return true;
  }
  uint8_t U8() {
    uint8_t b[1] = {0};
    Bytes(b, 1);
    return b[0];
  }
  uint16_t U16() {
    uint8_t b[2] = {0, 0};
    Bytes(b, 2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint32_t U32() {
    uint8_t b[4] = {0, 0, 0, 0};
    Bytes(b, 4);
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32() {
    uint32_t bits = U32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
};

inline ByteReader MakeByteReader(const uint8_t* data, size_t size) {
  ByteReader reader;
  reader.data = data;
  reader.size = data ? size : 0;
  return reader;
}
