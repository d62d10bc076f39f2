/*
 * Checks bitmap decoding against bytes built in memory. A BitmapSpec describes one picture,
 * BuildBitmap turns it into bytes, and DecodeBitmap's result is compared with hand-written RGB
 * rows or an expected error. BuildBitmap does not check the spec, so the refusal cases can use the
 * same path with contradictory headers, short pixel data or bytes cut from the end. The last test,
 * left out on Windows, goes through real files and ReadBitmapFile and compares the message shown
 * for each failure.
 */
#include "assets/bitmap_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "byte_builder.h"

namespace {

// Bitmap bytes made in code: optional file header, an info header of `headerSize` bytes
// (12, 40, 108 or 124), then masks and palette as given, then `pixels`.
struct BitmapSpec {
  bool fileHeader = true;
  uint32_t headerSize = 40;
  int32_t width = 2;
  // Negative for a picture stored top row first.
  int32_t height = 2;
  unsigned bitsPerPixel = 24;
  uint32_t compression = 0;
  std::vector<uint32_t> masks;            // inside a 108/124 header, else after a 40 one
  std::vector<uint32_t> palette;          // 0x00RRGGBB each
  std::vector<uint8_t> pixels;
};

// Headers are written as the spec states them, even if they contradict each other or the pixels.
// Nothing pads the rows, so the caller's pixels must already hold each row's padding to a multiple
// of four bytes.
std::vector<uint8_t> BuildBitmap(const BitmapSpec& s) {
  ByteBuilder info;
  info.U32(s.headerSize);
  if (s.headerSize == 12) {
    info.U16(s.width).U16(s.height).U16(1).U16(s.bitsPerPixel);
  } else {
    info.U32(s.width).U32(s.height).U16(1).U16(s.bitsPerPixel).U32(s.compression);
    info.U32(0).U32(2835).U32(2835).U32(static_cast<uint32_t>(s.palette.size())).U32(0);
    if (s.headerSize > 40) {
      // Four masks are written here, zero for those not given, and zeros then fill the header up
      // to its declared size.
      for (size_t i = 0; i < 4; ++i) info.U32(i < s.masks.size() ? s.masks[i] : 0);
      while (info.size() < s.headerSize) info.U8(0);
    } else {
      // After a 40-byte header the masks count towards info.size(), so the pixel offset below
      // moves past them: 14 + 40 + 12 = 66 with three masks.
      for (uint32_t mask : s.masks) info.U32(mask);
    }
  }
  for (uint32_t colour : s.palette) {
    // An entry 0x00RRGGBB is stored as blue, green, red, then a zero byte, which the 12-byte
    // header's palette does without.
    info.U8(colour & 0xFF).U8(colour >> 8 & 0xFF).U8(colour >> 16 & 0xFF);
    if (s.headerSize != 12) info.U8(0);
  }
  ByteBuilder file;
  if (s.fileHeader) {
    uint32_t offset = static_cast<uint32_t>(14 + info.size());
    file.U8('B').U8('M').U32(static_cast<uint32_t>(offset + s.pixels.size())).U32(0).U32(offset);
  }
  return file.Append(info.bytes).Append(s.pixels).bytes;
}

struct DecodeCase {
  const char* name;
  BitmapSpec spec;
  std::vector<uint8_t> expected;  // RGB rows in file order
  // The decoder does not reorder rows; it reports their order through this flag, so a top-down
  // file has the same expected pixels as a bottom-up one.
  bool topRowFirst;
};

// A 2 × 2 picture whose pixels are red, green / blue, white in file order.
const std::vector<uint8_t> kFourColours = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
// Indices 0, 1, 2, 3 in file order give kFourColours.
const std::vector<uint32_t> kFourPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// Leaves the size at 2 × 2, the file header on, and masks and palette empty; callers set what
// differs.
BitmapSpec Spec(uint32_t headerSize, unsigned bits, uint32_t compression, std::vector<uint8_t> pixels) {
  BitmapSpec s;
  s.headerSize = headerSize;
  s.bitsPerPixel = bits;
  s.compression = compression;
  s.pixels = std::move(pixels);
  return s;
}

std::vector<DecodeCase> DecodeCases() {
  std::vector<DecodeCase> cases;
  // Takes the spec by value, so a block can go on changing its s for the next case without
  // touching those already added.
  auto add = [&](const char* name, BitmapSpec s, std::vector<uint8_t> expected, bool top = false) {
    cases.push_back({name, std::move(s), std::move(expected), top});
  };
  {
    // Pixels are blue, green, red, and each row of 2 × 3 = 6 bytes carries two padding bytes to
    // reach 8.
    BitmapSpec s = Spec(40, 24, 0, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0});
    add("rgb24", s, kFourColours);
    s.fileHeader = false;
    add("rgb24_without_file_header", s, kFourColours);
    s.fileHeader = true;
    s.height = -2;
    add("rgb24_top_down", s, kFourColours, true);
    s.headerSize = 12;
    // The 12-byte header stores sizes in 16 bits, where -2 would be written as 0xFFFE, so the
    // height goes back to 2 first.
    s.height = 2;
    add("core24", s, kFourColours);
  }
  {
    BitmapSpec s = Spec(40, 32, 0, {0, 0, 255, 9, 0, 255, 0, 9, 255, 0, 0, 9, 255, 255, 255, 9});
    add("rgb32_ignores_fourth_byte", s, kFourColours);
  }
  {
    // X1R5G5B5 by default: 0x7C00 red, 0x03E0 green, 0x001F blue, 0x7FFF white.
    add("rgb16_default_555", Spec(40, 16, 0, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0xFF, 0x7F}), kFourColours);
    // Red 0xF800 is stored low byte first as 00 F8. A full 5-bit or 6-bit channel must widen to
    // 255, not stop at 248 or 252.
    BitmapSpec s = Spec(40, 16, 3, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF});
    s.masks = {0xF800, 0x07E0, 0x001F};
    add("bitfields16_565_after_header", s, kFourColours);
    s.headerSize = 108;
    add("bitfields16_565_v4_header", s, kFourColours);
    s.headerSize = 124;
    add("bitfields16_565_v5_header", s, kFourColours);
  }
  {
    // Blue in the top byte, red in the lowest: the masks decide, not the byte order.
    BitmapSpec s = Spec(108, 32, 3, {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0});
    // The fourth mask covers the top byte, which is 0 in these pixels; the expected colours are
    // still at full strength, so it must not darken them.
    s.masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    add("bitfields32_v4_masks_in_header", s, kFourColours);
  }
  {
    // The highest bit is the leftmost pixel: 0x80 gives indices 1, 0 and 0x40 gives 0, 1. Each
    // one-byte row is padded to four.
    BitmapSpec s = Spec(40, 1, 0, {0x80, 0, 0, 0, 0x40, 0, 0, 0});
    s.palette = {0x102030, 0xF0E0D0};
    add("palette1", s, {0xF0, 0xE0, 0xD0, 0x10, 0x20, 0x30, 0x10, 0x20, 0x30, 0xF0, 0xE0, 0xD0});
    // The high nibble comes first, so 0x01 is indices 0, 1 and 0x23 is 2, 3.
    BitmapSpec s4 = Spec(40, 4, 0, {0x01, 0, 0, 0, 0x23, 0, 0, 0});
    s4.palette = kFourPalette;
    add("palette4", s4, kFourColours);
    s4.headerSize = 12;
    add("core_palette4_three_byte_entries", s4, kFourColours);
    BitmapSpec s8 = Spec(40, 8, 0, {0, 1, 0, 0, 2, 3, 0, 0});
    s8.palette = kFourPalette;
    add("palette8", s8, kFourColours);
  }
  {
    // RLE8: a run of three, end of line, three literal pixels (padded), end of bitmap.
    BitmapSpec s = Spec(40, 8, 1, {3, 0, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1});
    s.width = 3;
    s.palette = kFourPalette;
    add("rle8_run_and_absolute", s,
        {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    s.width = 2;
    // A delta jumps over pixels, which stay black; the early end leaves the rest black.
    s.pixels = {0, 2, 1, 1, 1, 3, 0, 1};
    // The delta moves one right and one row on, so the single white pixel is the last of the four.
    // Skipped pixels are black, not palette entry 0, which is red here.
    add("rle8_delta_and_early_end", s, {0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255});
    // RLE4: a run alternating two indices, then an absolute run of three nibbles.
    BitmapSpec s4 = Spec(40, 4, 2, {2, 0x01, 0, 0, 0, 3, 0x23, 0x10, 0, 1});
    // The first run fills two of three pixels, so the third stays black. The literal bytes 0x23
    // 0x10 give indices 2, 3, 1, and the last nibble is unused.
    s4.width = 3;
    s4.palette = kFourPalette;
    add("rle4_run_and_absolute", s4,
        {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 255, 0});
  }
  return cases;
}

TEST(BitmapReader, DecodesEveryLayoutAndDepth) {
  for (const DecodeCase& c : DecodeCases()) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = BuildBitmap(c.spec);
    RgbImage image;
    // A failed ASSERT leaves the whole test, so the cases after it do not run.
    ASSERT_EQ(DecodeBitmap(bytes.data(), bytes.size(), &image), BitmapError::None);
    EXPECT_EQ(image.width, c.spec.width);
    EXPECT_EQ(image.height, std::abs(c.spec.height));
    // Decoded rows are packed: the file's row padding is gone.
    EXPECT_EQ(image.rowBytes, image.width * 3);
    EXPECT_EQ(image.topRowFirst, c.topRowFirst);
    EXPECT_EQ(image.pixels, c.expected);
  }
}

TEST(BitmapReader, RefusesBrokenFilesWithTheirReason) {
  BitmapSpec good = Spec(40, 24, 0, std::vector<uint8_t>(16, 7));
  struct Case {
    const char* name;
    BitmapSpec spec;
    size_t cut;  // bytes dropped from the end
    BitmapError error;
  };
  // Each case starts from a fresh copy of the good spec, so only the fields it changes can cause
  // the refusal.
  auto with = [&](auto change) {
    BitmapSpec s = good;
    change(s);
    return s;
  };
  // A side of 16385 is refused for its length alone, since 16385 × 2 is just 32,770 pixels.
  // INT32_MIN has no positive counterpart in 32 bits, so a plain negation would overflow.
  std::vector<Case> cases = {
      {"unknown_header_size", with([](BitmapSpec& s) { s.headerSize = 20; }), 0, BitmapError::UnknownFormat},
      {"jpeg_compression", with([](BitmapSpec& s) { s.compression = 4; }), 0, BitmapError::UnknownFormat},
      {"rle8_with_24_bits", with([](BitmapSpec& s) { s.compression = 1; }), 0, BitmapError::UnknownFormat},
      {"depth_7", with([](BitmapSpec& s) { s.bitsPerPixel = 7; }), 0, BitmapError::UnknownFormat},
      {"zero_width", with([](BitmapSpec& s) { s.width = 0; }), 0, BitmapError::UnknownFormat},
      {"negative_width", with([](BitmapSpec& s) { s.width = -2; }), 0, BitmapError::UnknownFormat},
      {"zero_height", with([](BitmapSpec& s) { s.height = 0; }), 0, BitmapError::UnknownFormat},
      {"too_wide", with([](BitmapSpec& s) { s.width = 16385; }), 0, BitmapError::OutOfMemory},
      {"too_tall_top_down", with([](BitmapSpec& s) { s.height = -16385; }), 0, BitmapError::OutOfMemory},
      {"most_negative_height", with([](BitmapSpec& s) { s.height = INT32_MIN; }), 0, BitmapError::OutOfMemory},
      {"huge_but_no_pixels", with([](BitmapSpec& s) { s.width = s.height = 8192; }), 0,
       BitmapError::ConversionError},
      {"more_pixels_than_the_budget", with([](BitmapSpec& s) { s.width = 8193; s.height = 8192; }), 0,
       BitmapError::OutOfMemory},
      // Tiny run-length files claiming huge pictures: over the budget, or far more pixels
      // than their data could describe.
      {"rle8_tiny_claiming_16384_square", with([](BitmapSpec& s) {
         s.bitsPerPixel = 8; s.compression = 1; s.width = s.height = 16384; s.pixels = {0, 1};
       }), 0, BitmapError::OutOfMemory},
      {"rle8_tiny_claiming_8192_square", with([](BitmapSpec& s) {
         // 8192 × 8192 is within the pixel budget, as 8193 × 8192 is the refused one above, so the
         // error here comes from the two bytes of data.
         s.bitsPerPixel = 8; s.compression = 1; s.width = s.height = 8192; s.pixels = {0, 1};
       }), 0, BitmapError::ConversionError},
      {"pixels_cut_short", good, 5, BitmapError::ConversionError},
      {"header_cut_short", good, 16 + 20, BitmapError::UnknownFormat},
      {"top_down_rle", with([](BitmapSpec& s) { s.bitsPerPixel = 8; s.compression = 1; s.height = -2; }), 0,
       BitmapError::UnknownFormat},
      {"rle8_without_end", with([](BitmapSpec& s) {
         // A run of two and an end of line, then the data stops with no end-of-bitmap code.
         s.bitsPerPixel = 8; s.compression = 1; s.pixels = {2, 0, 0, 0};
       }), 0, BitmapError::ConversionError},
      {"rle8_absolute_past_end", with([](BitmapSpec& s) {
         // Announces 200 literal pixels but only two bytes follow.
         s.bitsPerPixel = 8; s.compression = 1; s.pixels = {0, 200, 1, 2};
       }), 0, BitmapError::ConversionError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = BuildBitmap(c.spec);
    bytes.resize(bytes.size() - c.cut);
    RgbImage image;
    // A leftover value, to show that a failed decode resets the image rather than leaving it as it
    // was.
    image.width = 99;
    EXPECT_EQ(DecodeBitmap(bytes.data(), bytes.size(), &image), c.error);
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_EQ(image.width, 0);
  }
  RgbImage image;
  EXPECT_EQ(DecodeBitmap(nullptr, 0, &image), BitmapError::UnknownFormat);
  const uint8_t justSignature[] = {'B', 'M', 0};
  EXPECT_EQ(DecodeBitmap(justSignature, sizeof justSignature, &image), BitmapError::UnknownFormat);
}

// Hostile run-length data: runs and deltas that point far outside the picture.
TEST(BitmapReader, RunLengthNeverWritesOutsideThePicture) {
  // In order: a run of 255 in a row of two, a delta of 255 each way, another run of 255, an end of
  // line and 200 literals. The literals must still be consumed for the end code after them to be
  // found.
  BitmapSpec s = Spec(40, 8, 1, {255, 1, 0, 2, 255, 255, 255, 2, 0, 0, 0, 200});
  for (int i = 0; i < 200; ++i) s.pixels.push_back(3);
  s.pixels.push_back(0);
  s.pixels.push_back(1);
  s.palette = kFourPalette;
  std::vector<uint8_t> bytes = BuildBitmap(s);
  RgbImage image;
  ASSERT_EQ(DecodeBitmap(bytes.data(), bytes.size(), &image), BitmapError::None);
  // 2 × 2 pixels of three bytes; excess data is dropped without an error and does not grow the
  // picture.
  EXPECT_EQ(image.pixels.size(), 12u);
}

// The file entry point shows one message per failure, captioned "Error". With no display
// the message box falls back to standard error, which the test reads. (The Windows message
// box is the system's own and waits for its OK.)
#ifndef _WIN32
TEST(BitmapReader, FileFailuresShowTheirMessage) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  struct Case {
    std::string path;
    std::string message;
  };
  std::string missing = std::string(QUORIX_TEST_OUTPUT_DIR) + "/no such picture.bmp";
  // Of these 17 bytes, 14 go to the file header, leaving three, too few even for the info header's
  // size field.
  std::vector<uint8_t> junk = {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  // The headers are whole but only 3 of the 16 pixel bytes are present, so this fails later than
  // the junk file, with the conversion message.
  std::vector<uint8_t> cut = BuildBitmap(Spec(40, 24, 0, {1, 2, 3}));
  std::vector<Case> cases = {
      {missing, "Error: Failed to open DIB file " + missing + ".\n"},
      {WriteTestFile("junk.bmp", junk), "Error: Unknown DIB file format."},
      {WriteTestFile("cut.bmp", cut), "Error: Image file conversion error."},
  };
  for (const Case& c : cases) {
    // Capturing starts anew for each case, so a message from an earlier one cannot satisfy the
    // search.
    testing::internal::CaptureStderr();
    RgbImage image;
    EXPECT_FALSE(ReadBitmapFile(c.path.c_str(), &image));
    std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    EXPECT_TRUE(image.pixels.empty());
  }
  std::vector<uint8_t> good = BuildBitmap(Spec(40, 24, 0, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}));
  testing::internal::CaptureStderr();
  RgbImage image;
  EXPECT_TRUE(ReadBitmapFile(WriteTestFile("good.bmp", good).c_str(), &image));
  // Success must show nothing at all.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(image.pixels, kFourColours);
}
#endif

}  // namespace
