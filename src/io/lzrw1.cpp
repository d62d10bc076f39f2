#include "io/lzrw1.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kHeaderBytes = 4;
constexpr uint8_t kFlagCompressed = 0;
constexpr uint8_t kFlagStored = 1;
constexpr uint32_t kGroupItems = 16;
constexpr uint32_t kMaxMatch = 16;
constexpr uint32_t kMaxDistance = 4095;
constexpr uint32_t kHashEntries = 4096;
constexpr uint32_t kNoPosition = 0xFFFFFFFFu;
// With this many source bytes left, a whole group of 16 items (each at most 16 bytes)
// fits without checking the end of the input item by item.
constexpr uint32_t kGroupSpan = kGroupItems * kMaxMatch;

void WriteHeader(uint8_t flag, uint8_t* dst) {
  dst[0] = flag;
  dst[1] = dst[2] = dst[3] = 0;  // unused; zero so that equal records give equal files
}

uint32_t HashIndex(const uint8_t* s) {
  uint32_t key = (uint32_t(s[0]) << 8) ^ (uint32_t(s[1]) << 4) ^ s[2];
  return ((40543u * key) >> 4) & 0xFFF;
}

// One compression run: the output position, the open group and the hash of earlier
// positions.
struct Lzrw1Encoder {
  const uint8_t* src;
  uint32_t length;
  uint8_t* dst;
  uint32_t p = 0;                          // source position
  uint32_t out = kHeaderBytes + 2;         // output position; first control word reserved
  uint32_t controlAt = kHeaderBytes;       // where the open group's control word goes
  uint32_t control = 0;
  uint32_t items = 0;                      // items in the open group
  uint32_t hash[kHashEntries];

  Lzrw1Encoder(const uint8_t* source, uint32_t sourceLength, uint8_t* destination)
      : src(source), length(sourceLength), dst(destination) {
    std::fill(hash, hash + kHashEntries, kNoPosition);
  }

  void Literal() {
    dst[out++] = src[p++];
    control >>= 1;
    ++items;
  }

  // Emits a copy item when the three bytes at p were seen at most 4095 bytes back,
  // otherwise a literal. Needs at least 16 source bytes left at p.
  void Item() {
    const uint8_t* s = src + p;
    uint32_t& entry = hash[HashIndex(s)];
    uint32_t q = entry;
    entry = p;
    if (q == kNoPosition || p - q > kMaxDistance || std::memcmp(src + q, s, 3) != 0) {
      Literal();
      return;
    }
    uint32_t distance = p - q;
    uint32_t match = 3;
    while (match < kMaxMatch && src[q + match] == s[match]) ++match;
    dst[out++] = uint8_t(((distance >> 4) & 0xF0) + (match - 1));
    dst[out++] = uint8_t(distance & 0xFF);
    p += match;
    control = (control >> 1) | 0x8000;
    ++items;
  }

  void StoreControl() {
    dst[controlAt] = uint8_t(control & 0xFF);
    dst[controlAt + 1] = uint8_t(control >> 8);
  }

  void CloseFullGroup() {
    if (items < kGroupItems) return;
    StoreControl();
    controlAt = out;
    out += 2;
    control = items = 0;
  }

  // Returns false when the block would not be smaller than storing the source.
  bool Run() {
    for (;;) {
      if (out > length) return false;
      if (p + kGroupSpan > length) {
        if (p == length) break;
        if (p + kMaxMatch > length) {
          Literal();
        } else {
          Item();
        }
      } else {
        for (uint32_t i = 0; i < kGroupItems; ++i) Item();
      }
      CloseFullGroup();
    }
    // The last group's bits move down so that its first item is bit 0.
    control >>= kGroupItems - items;
    StoreControl();
    if (controlAt + 2 == out) out -= 2;  // a reserved control word with no items after it
    return true;
  }
};

}  // namespace

uint32_t Lzrw1Compress(const uint8_t* src, uint32_t length, uint8_t* dst) {
  WriteHeader(kFlagCompressed, dst);
  Lzrw1Encoder encoder(src, length, dst);
  if (encoder.Run()) return encoder.out;
  WriteHeader(kFlagStored, dst);
  if (length > 0) std::memcpy(dst + kHeaderBytes, src, length);
  return length + kHeaderBytes;
}

uint32_t Lzrw1Decompress(const uint8_t* block, uint32_t blockLength, uint8_t* dst,
                         uint32_t dstCapacity) {
  if (blockLength < kHeaderBytes) return kLzrw1Invalid;
  if (block[0] == kFlagStored) {
    uint32_t stored = blockLength - kHeaderBytes;
    if (stored > dstCapacity) return kLzrw1Invalid;
    if (stored > 0) std::memcpy(dst, block + kHeaderBytes, stored);
    return stored;
  }
  uint32_t in = kHeaderBytes;
  uint32_t out = 0;
  uint32_t control = 0;
  uint32_t bitsLeft = 0;
  while (in < blockLength) {
    if (bitsLeft == 0) {
      if (blockLength - in < 2) return kLzrw1Invalid;
      control = block[in] | (uint32_t(block[in + 1]) << 8);
      in += 2;
      bitsLeft = kGroupItems;
      continue;  // a control word may end the block with no items after it
    }
    if (control & 1) {
      if (blockLength - in < 2) return kLzrw1Invalid;
      uint32_t distance = ((block[in] & 0xF0u) << 4) | block[in + 1];
      uint32_t count = (block[in] & 0x0Fu) + 1;
      in += 2;
      if (distance == 0 || distance > out || count > dstCapacity - out) return kLzrw1Invalid;
      // Byte by byte: the source range may overlap the bytes being written.
      for (uint32_t i = 0; i < count; ++i, ++out) dst[out] = dst[out - distance];
    } else {
      if (out == dstCapacity) return kLzrw1Invalid;
      dst[out++] = block[in++];
    }
    control >>= 1;
    --bitsLeft;
  }
  return out;
}
