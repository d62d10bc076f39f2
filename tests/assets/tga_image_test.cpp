/*
 * Builds small Targa files in memory and checks what TgaImage makes of them. TgaHeader writes the
 * header, the cases append pixel bytes or packets, and Decode must turn the result into rows with
 * the bottom one first, in RGB or RGBA order. Damaged input must leave no pixels, though the sizes
 * from the header can still be read. The last test goes through real files, where the result of
 * Load and the state of `pixels` answer two different questions.
 */
#include "assets/tga_image.h"

#include <gtest/gtest.h>

#include "byte_builder.h"

namespace {

// Writes the fixed 18 bytes, then `idLength` filler bytes that a reader has to skip. The zeros
// after the type are the colour map fields and the picture's origin.
ByteBuilder TgaHeader(unsigned type, unsigned width, unsigned height, unsigned bits,
                      unsigned descriptor = 0, unsigned idLength = 0) {
  ByteBuilder b;
  b.U8(idLength).U8(0).U8(type).U16(0).U16(0).U8(0).U16(0).U16(0);
  b.U16(width).U16(height).U8(bits).U8(descriptor);
  for (unsigned i = 0; i < idLength; ++i) b.U8('x');
  return b;
}

TEST(TgaImage, NewImageIsEmpty) {
  TgaImage image;
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_EQ(image.width, 0);
  EXPECT_EQ(image.height, 0);
  EXPECT_EQ(image.format, 0u);
}

struct TgaCase {
  const char* name;
  std::vector<uint8_t> bytes;
  GLenum format;
  std::vector<uint8_t> pixels;  // bottom row first
};

// In the descriptor, 0x20 means top row first and 0x10 right to left. The run packet 0x81 repeats
// one pixel twice, as the low seven bits hold the count less one. In the 16-bit case 0x7C00 has
// all five red bits set, and 31 is scaled to 255.
TEST(TgaImage, DecodesLayoutsToBottomRowFirst) {
  // 1 × 2 pictures: the bottom pixel is red, the top one blue.
  std::vector<TgaCase> cases = {
      {"bgra32_bottom_first", TgaHeader(2, 1, 2, 32, 8).U32(0x80FF0000u)
                                  .U32(0x400000FFu).bytes,
       GL_RGBA, {255, 0, 0, 128, 0, 0, 255, 64}},
      {"bgr24_top_first_is_turned", TgaHeader(2, 1, 2, 24, 0x20).U8(255).U8(0).U8(0).U8(0).U8(0).U8(255).bytes,
       GL_RGB, {255, 0, 0, 0, 0, 255}},
      {"image_id_is_skipped", TgaHeader(2, 1, 2, 24, 0, 5).U8(0).U8(0).U8(255).U8(255).U8(0).U8(0).bytes,
       GL_RGB, {255, 0, 0, 0, 0, 255}},
      {"rgb16_555", TgaHeader(2, 1, 2, 16).U16(0x7C00).U16(0x001F).bytes, GL_RGB, {255, 0, 0, 0, 0, 255}},
      // One run packet covers both rows.
      {"run_length_24", TgaHeader(10, 1, 2, 24).U8(0x81).U8(0).U8(0).U8(255).bytes, GL_RGB,
       {255, 0, 0, 255, 0, 0}},
      {"right_to_left_is_mirrored", TgaHeader(2, 2, 1, 24, 0x10).U8(255).U8(0).U8(0).U8(0).U8(0).U8(255).bytes,
       GL_RGB, {255, 0, 0, 0, 0, 255}},
      {"grey_with_alpha", TgaHeader(3, 1, 1, 16).U8(77).U8(200).bytes, GL_RGBA, {77, 77, 77, 200}},
  };
  for (const TgaCase& c : cases) {
    SCOPED_TRACE(c.name);
    TgaImage image;
    ASSERT_TRUE(image.Decode(c.bytes.data(), c.bytes.size()));
    EXPECT_EQ(image.format, c.format);
    EXPECT_EQ(image.pixels, c.pixels);
  }
}

// The raw packet 0x01 announces two pixels but brings one. The huge picture claims 16384 * 16384 *
// 4 bytes, a whole gibibyte, with four bytes behind it.
TEST(TgaImage, DamagedFilesKeepTheHeaderButNoPixels) {
  std::vector<TgaCase> cases = {
      {"pixels_cut_short", TgaHeader(2, 2, 2, 24).U8(1).U8(2).U8(3).bytes, 0, {}},
      {"run_length_cut_short", TgaHeader(10, 2, 2, 24).U8(0x81).U8(0).U8(0).U8(255).bytes, 0, {}},
      {"raw_packet_cut_short", TgaHeader(10, 2, 1, 24).U8(0x01).U8(0).U8(0).U8(255).bytes, 0, {}},
      {"no_image_data", TgaHeader(0, 2, 2, 24).bytes, 0, {}},
      {"unknown_type", TgaHeader(32, 1, 1, 24).U8(1).U8(2).U8(3).bytes, 0, {}},
      {"odd_depth", TgaHeader(2, 1, 1, 12).U8(1).U8(2).bytes, 0, {}},
      {"mapped_without_map", TgaHeader(1, 1, 1, 8).U8(0).bytes, 0, {}},
      {"claims_huge_picture", TgaHeader(2, 16384, 16384, 32).U32(0).bytes, 0, {}},
      {"too_wide", TgaHeader(2, 16385, 1, 24).U8(1).U8(2).U8(3).bytes, 0, {}},
  };
  for (const TgaCase& c : cases) {
    SCOPED_TRACE(c.name);
    TgaImage image;
    EXPECT_FALSE(image.Decode(c.bytes.data(), c.bytes.size()));
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_EQ(image.format, 0u);
  }
  TgaImage cut;
  // One byte of pixels where 3 * 2 * 4 = 24 are due: decoding fails, but the header fields stay
  // readable.
  std::vector<uint8_t> bytes = TgaHeader(2, 3, 2, 32).U8(1).bytes;
  cut.Decode(bytes.data(), bytes.size());
  EXPECT_EQ(cut.width, 3);
  EXPECT_EQ(cut.height, 2);
  EXPECT_EQ(cut.bitsPerPixel, 32);
  EXPECT_EQ(cut.pixelCount, 6);
  // Sides far past the cap: refused without overflowing width × height.
  std::vector<uint8_t> widest = TgaHeader(2, 65535, 65535, 24).U8(1).bytes;
  TgaImage huge;
  EXPECT_FALSE(huge.Decode(widest.data(), widest.size()));
  EXPECT_EQ(huge.width, 65535);
  // 65535 * 65535 is 4294836225, more than a signed 32-bit integer holds, so the count stays 0.
  EXPECT_EQ(huge.pixelCount, 0);
  TgaImage tiny;
  // One byte short of a full header.
  EXPECT_FALSE(tiny.Decode(bytes.data(), 17));
  EXPECT_FALSE(tiny.Decode(nullptr, 0));
}

TEST(TgaImage, LoadReportsWhetherTheFileOpened) {
  TgaImage image;
  EXPECT_EQ(image.Load((std::string(QUORIX_TEST_OUTPUT_DIR) + "/missing.tga").c_str()), kTgaOpenFailed);
  EXPECT_TRUE(image.pixels.empty());
  std::string cut = WriteTestFile("cut.tga", TgaHeader(2, 2, 2, 24).U8(1).bytes);
  // Opened but not decodable: callers must look at `pixels` to know whether there is a picture.
  EXPECT_EQ(image.Load(cut.c_str()), kTgaOpened);
  EXPECT_TRUE(image.pixels.empty());
  std::string good = WriteTestFile("good.tga", TgaHeader(2, 1, 1, 24).U8(3).U8(2).U8(1).bytes);
  EXPECT_EQ(image.Load(good.c_str()), kTgaOpened);
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
