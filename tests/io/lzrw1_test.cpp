/*
 * Checks the compressor and decompressor against hand-written blocks and against each other. A
 * block is a 4-byte header, whose first byte is 1 for stored data, then either the raw bytes or
 * groups of a 16-bit control word, low byte first, and up to 16 items. Its bits are used from the
 * lowest: 0 is a literal byte, 1 a two-byte copy. The low nibble of a copy's first byte is the
 * length minus 1, and its second byte, for the short distances here, is the distance. The tests
 * make their calls through the two helpers, Compress and Decompress.
 */
#include "io/lzrw1.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kCanary = 0xA5;
constexpr size_t kCanaryBytes = 64;

// Compresses into a buffer of exactly Lzrw1MaxBlock bytes followed by a canary, so an
// overrun shows as a changed canary (and under ASan as an error on the exact buffer).
Bytes Compress(const Bytes& source) {
  uint32_t room = Lzrw1MaxBlock(uint32_t(source.size()));
  Bytes block(room + kCanaryBytes, kCanary);
  uint32_t length = Lzrw1Compress(source.data(), uint32_t(source.size()), block.data());
  for (size_t i = room; i < block.size(); ++i) {
    EXPECT_EQ(block[i], kCanary) << "compressor wrote past its bound at " << i;
  }
  // The stored form, 4 header bytes and the source as it is, is the most a finished block may
  // take.
  EXPECT_LE(length, source.size() + 4);
  block.resize(length);
  return block;
}

uint32_t Decompress(const Bytes& block, Bytes* out, uint32_t capacity) {
  // The buffer keeps its full capacity after the call, so callers that gave spare room cut it to
  // the returned length before comparing.
  out->assign(capacity, 0);
  return Lzrw1Decompress(block.data(), uint32_t(block.size()), out->data(), capacity);
}

TEST(Lzrw1Compress, TwentyZeroBytes) {
  // Header, then a control word with bit 1 set: literal 0, 16 bytes copied from distance
  // 1, and three literals because items near the end are never matched.
  Bytes expected = {0, 0, 0, 0, 0x02, 0x00, 0x00, 0x0F, 0x01, 0x00, 0x00, 0x00};
  EXPECT_EQ(Compress(Bytes(20, 0)), expected);
}

// The control word is 0x1FFE, with bits 1 to 12 set for the twelve copies. A 17th item would need
// a second control word; as none follows, the block must end without one.
TEST(Lzrw1Compress, FullLastGroupDropsTheUnusedControlWord) {
  // 196 zero bytes: literal, twelve 16-byte copies, three literals = exactly one group.
  // Every copy after the first comes from distance 16, the hash's latest position.
  Bytes expected = {0, 0, 0, 0, 0xFE, 0x1F, 0x00, 0x0F, 0x01};
  for (int i = 0; i < 11; ++i) expected.insert(expected.end(), {0x0F, 0x10});
  expected.insert(expected.end(), {0x00, 0x00, 0x00});
  EXPECT_EQ(Compress(Bytes(196, 0)), expected);
}

TEST(Lzrw1Compress, SourcesShorterThanTheFirstGroupAreStored) {
  for (uint32_t length = 0; length < 6; ++length) {
    Bytes source(length, 0);
    Bytes expected = {1, 0, 0, 0};
    expected.insert(expected.end(), source.begin(), source.end());
    EXPECT_EQ(Compress(source), expected) << "length " << length;
  }
}

TEST(Lzrw1Compress, IncompressibleDataIsStored) {
  std::mt19937 random(7);
  Bytes source(3000);
  for (uint8_t& b : source) b = uint8_t(random());
  Bytes block = Compress(source);
  // ASSERT, since the comparison below reads 3000 bytes from offset 4 of the block.
  ASSERT_EQ(block.size(), source.size() + 4);
  EXPECT_EQ(block[0], 1);
  EXPECT_TRUE(std::equal(source.begin(), source.end(), block.begin() + 4));
}

struct SourceKind {
  const char* name;
  std::function<uint8_t(size_t index, std::mt19937& random)> byte;
};

// Each length from 0 to 3000 of each kind goes through both directions; the output
// capacity is exactly the source length, and one byte less must be refused.
TEST(Lzrw1, RoundTripsEveryLength) {
  const SourceKind kinds[] = {
      {"random", [](size_t, std::mt19937& r) { return uint8_t(r()); }},
      {"zeros", [](size_t, std::mt19937&) { return uint8_t(0); }},
      {"period 2", [](size_t i, std::mt19937&) { return uint8_t(i % 2 ? 'b' : 'a'); }},
      {"period 7", [](size_t i, std::mt19937&) { return uint8_t(i % 7); }},
      {"four-letter text", [](size_t, std::mt19937& r) { return uint8_t("acgt"[r() % 4]); }},
      {"runs", [](size_t i, std::mt19937&) { return uint8_t((i / 37) * 13); }},
      {"far repeat", [](size_t i, std::mt19937&) { return uint8_t((i % 4000) * 2654435761u >> 24); }},
  };
  for (const SourceKind& kind : kinds) {
    // Seeded anew for each kind and drawn from once, so every length tests a prefix of the same
    // data.
    std::mt19937 random(42);
    Bytes data(3001);
    for (size_t i = 0; i < data.size(); ++i) data[i] = kind.byte(i, random);
    for (uint32_t length = 0; length <= 3000; ++length) {
      Bytes source(data.begin(), data.begin() + length);
      Bytes block = Compress(source);
      Bytes out;
      ASSERT_EQ(Decompress(block, &out, length), length) << kind.name << " length " << length;
      ASSERT_EQ(out, source) << kind.name << " length " << length;
      // For length 0, length - 1 would wrap to 4294967295, a capacity that refuses nothing.
      if (length > 0) {
        ASSERT_EQ(Decompress(block, &out, length - 1), kLzrw1Invalid)
            << kind.name << " length " << length;
      }
    }
  }
}

TEST(Lzrw1Decompress, OverlappingCopyRepeatsTheBytesJustWritten) {
  // Literals 'a' 'b', then 7 bytes from distance 2.
  Bytes block = {0, 0, 0, 0, 0x04, 0x00, 'a', 'b', 0x06, 0x02};
  Bytes out;
  ASSERT_EQ(Decompress(block, &out, 16), 9u);
  out.resize(9);
  EXPECT_EQ(out, Bytes({'a', 'b', 'a', 'b', 'a', 'b', 'a', 'b', 'a'}));
}

TEST(Lzrw1Decompress, AcceptsFlagsAndEndingsOtherCompressorsWrite) {
  struct Case {
    const char* what;
    Bytes block;
    Bytes output;
  };
  // The stored case puts 9 in the other header bytes to show that they are ignored. In the last
  // case 16 literals use up the first control word; the next, 0x0001, copies 1 byte from distance
  // 1, which repeats the 16.
  const Case cases[] = {
      {"stored", {1, 9, 9, 9, 'x', 'y'}, {'x', 'y'}},
      {"empty stored", {1, 0, 0, 0}, {}},
      {"empty compressed", {0, 0, 0, 0}, {}},
      {"control word with no items", {0, 0, 0, 0, 0x00, 0x00}, {}},
      {"any flag but 1 means compressed", {7, 0, 0, 0, 0x00, 0x00, 'q'}, {'q'}},
      {"second group's control word after 16 literals",
       {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0x01, 0x00, 0x00, 0x01},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16}},
  };
  for (const Case& c : cases) {
    Bytes out;
    ASSERT_EQ(Decompress(c.block, &out, 32), c.output.size()) << c.what;
    out.resize(c.output.size());
    EXPECT_EQ(out, c.output) << c.what;
  }
}

TEST(Lzrw1Decompress, RefusesBlocksThatDoNotDecode) {
  struct Case {
    const char* what;
    Bytes block;
    uint32_t capacity;
  };
  // Distance 2 after a single literal points before the output. In the last case a literal and a
  // 16-byte copy need 17 bytes where there is room for 10.
  const Case cases[] = {
      {"no header", {}, 16},
      {"header cut short", {0, 0, 0}, 16},
      {"stored data larger than the output", {1, 0, 0, 0, 1, 2, 3}, 2},
      {"copy before any output", {0, 0, 0, 0, 0x01, 0x00, 0x02, 0x01}, 16},
      {"copy reaching before the start", {0, 0, 0, 0, 0x02, 0x00, 'a', 0x02, 0x02}, 16},
      {"copy from distance 0", {0, 0, 0, 0, 0x02, 0x00, 'a', 0x02, 0x00}, 16},
      {"copy with its second byte missing", {0, 0, 0, 0, 0x02, 0x00, 'a', 0x02}, 16},
      {"control word cut short", {0, 0, 0, 0, 0x00}, 16},
      {"literal past the output", {0, 0, 0, 0, 0x00, 0x00, 'a', 'b', 'c'}, 2},
      {"copy past the output", {0, 0, 0, 0, 0x02, 0x00, 'a', 0x0F, 0x01}, 10},
  };
  for (const Case& c : cases) {
    Bytes out;
    EXPECT_EQ(Decompress(c.block, &out, c.capacity), kLzrw1Invalid) << c.what;
  }
}

}  // namespace
