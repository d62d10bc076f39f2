#include "assets/jpeg_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "byte_builder.h"
#include "jpeg_test_encoder.h"

namespace {

// Top-row-first test picture: every pixel distinct, rows clearly different.
std::vector<uint8_t> Pattern(int width, int height, int components) {
  // Component 0 rises from 0 to 255 down the rows, component 1 across the columns, and later ones
  // stay at 128. Three rows give 0, 127 and 255. The max keeps a side of 1 from dividing by zero.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < components; ++c)
        pixels.push_back(static_cast<uint8_t>(c == 0 ? y * 255 / std::max(1, height - 1)
                                              : c == 1 ? x * 255 / std::max(1, width - 1) : 128));
  return pixels;
}

struct JpegCase {
  const char* name;
  int width, height, components;
  bool progressive;
};

TEST(JpegReader, DeliversBottomRowFirstRgbRowsPaddedToFourBytes) {
  // None of these widths fills its rows to a multiple of 4: 3 pixels need 3 padding bytes, 5 need
  // 1, and 67 need 3. So the padding checks have bytes to look at in each case.
  std::vector<JpegCase> cases = {
      {"colour_3x3", 3, 3, 3, false},      {"colour_5_wide", 5, 2, 3, false},
      {"grey_5x3", 5, 3, 1, false},        {"progressive_colour", 7, 5, 3, true},
      {"progressive_grey", 9, 4, 1, true}, {"colour_large", 67, 33, 3, false},
  };
  for (const JpegCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> jpeg = EncodeJpeg(c.width, c.height, c.components, c.progressive,
                                           Pattern(c.width, c.height, c.components));
    // Decoding the same compressed bytes puts the compression loss on both sides, which is why the
    // rows can be compared exactly below.
    std::vector<uint8_t> reference = ReferenceDecodeRgb(jpeg);
    RgbImage image;
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &image));
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    int rowBytes = (c.width * 3 + 3) / 4 * 4;
    ASSERT_EQ(image.rowBytes, rowBytes);
    ASSERT_EQ(image.pixels.size(), static_cast<size_t>(rowBytes) * c.height);
    EXPECT_FALSE(image.topRowFirst);
    for (int y = 0; y < c.height; ++y) {
      const uint8_t* got = &image.pixels[static_cast<size_t>(y) * rowBytes];
      const uint8_t* want = &reference[static_cast<size_t>(c.height - 1 - y) * c.width * 3];
      ASSERT_EQ(std::vector<uint8_t>(got, got + c.width * 3), std::vector<uint8_t>(want, want + c.width * 3))
          << "row " << y;
      for (int pad = c.width * 3; pad < rowBytes; ++pad) EXPECT_EQ(got[pad], 0);
    }
  }
}

// Independent of libjpeg's decoder: pixel colours land near what was encoded, so red is
// not swapped with blue and the middle row of an odd height is in place.
TEST(JpegReader, ColoursAndRowsMatchTheEncodedPicture) {
  std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 0, 255, 0, 0,        // top: red
                                 0, 255, 0, 0, 255, 0, 0, 255, 0,        // middle: green
                                 0, 0, 255, 0, 0, 255, 0, 0, 255};       // bottom: blue
  std::vector<uint8_t> jpeg = EncodeJpeg(3, 3, 3, false, pixels);
  RgbImage image;
  ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &image));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      for (int k = 0; k < 3; ++k) {
        // Compares with the source, not with a decoded copy, so the loss shows up and needs the
        // tolerance.
        int want = pixels[((2 - y) * 3 + x) * 3 + k];
        EXPECT_NEAR(image.pixels[y * image.rowBytes + x * 3 + k], want, 24) << y << x << k;
      }
}

TEST(JpegReader, RefusesWhatItCannotShow) {
  std::vector<uint8_t> good = EncodeJpeg(4, 4, 3, false, Pattern(4, 4, 3));
  std::vector<uint8_t> cmyk = EncodeJpeg(4, 4, 4, false, Pattern(4, 4, 4));
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
  std::vector<uint8_t> garbage(200, 0x55);
  // A valid start of frame that claims 16384 × 16384 pixels in a few hundred bytes.
  std::vector<uint8_t> huge = good;
  // FF C0 opens a baseline frame header: two length bytes, one for precision, then height and
  // width with the high byte first. 0x40 0x00 is 16384. The bound i + 8 keeps the last patched
  // byte inside the vector.
  for (size_t i = 0; i + 8 < huge.size(); ++i) {
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
      huge[i + 5] = 0x40, huge[i + 6] = 0x00, huge[i + 7] = 0x40, huge[i + 8] = 0x00;
      break;
    }
  }
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The empty case passes size 0 with a data pointer that may be null.
  std::vector<Case> cases = {{"cmyk", cmyk}, {"header_only", headerOnly}, {"garbage", garbage},
                             {"claims_huge_picture", huge}, {"empty", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RgbImage image;
    EXPECT_FALSE(DecodeJpeg(c.bytes.data(), c.bytes.size(), &image));
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_EQ(image.width, 0);
  }
}

// A file cut in its entropy-coded data still decodes (the missing part comes out grey);
// it must neither fail the process nor read past the buffer.
TEST(JpegReader, CutDataDecodesWhatIsThere) {
  std::vector<uint8_t> jpeg = EncodeJpeg(64, 64, 3, true, Pattern(64, 64, 3), 90);
  // Keeps the first two thirds, so the frame header with the picture size survives and the loss
  // falls on later data.
  jpeg.resize(jpeg.size() * 2 / 3);
  RgbImage image;
  EXPECT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &image));
  EXPECT_EQ(image.width, 64);
}

TEST(JpegReader, FileEntryPoint) {
  RgbImage image;
  EXPECT_FALSE(ReadJpegFile((std::string(QUORIX_TEST_OUTPUT_DIR) + "/missing.jpg").c_str(), &image));
  // A grey source still comes out as three bytes per pixel: 5 x 3 = 15, padded to the 16 checked
  // below.
  std::string path = WriteTestFile("small.jpg", EncodeJpeg(5, 2, 1, false, Pattern(5, 2, 1)));
  ASSERT_TRUE(ReadJpegFile(path.c_str(), &image));
  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.rowBytes, 16);
}

}  // namespace
