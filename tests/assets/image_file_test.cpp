// Pictures written by an independent image tool (tests/assets/data), decoded and compared
// with the reference picture each was made from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/bitmap_reader.h"
#include "assets/jpeg_reader.h"
#include "assets/tga_image.h"
#include "byte_builder.h"

namespace {

// Reference pictures are read from the source tree, not from the output folder that WriteTestFile
// uses.
std::string DataPath(const std::string& name) {
  return std::string(QUORIX_SOURCE_DIR) + "/tests/assets/data/" + name;
}

struct PictureCase {
  const char* file;
  const char* reference;
  int tolerance;  // per channel; the 15/16-bit files hold fewer bits per channel
};

// Compares bottom-row-first pixels of `channels` bytes with the top-row-first reference.
void ExpectMatchesReference(const PictureCase& c, const uint8_t* pixels, int width, int height,
                            int channels) {
  // A failed ASSERT returns from this helper, so a wrong picture reports its first bad pixel
  // instead of thousands.
  PpmPicture reference;
  ASSERT_TRUE(ReadPpm(DataPath(c.reference), &reference));
  ASSERT_EQ(width, reference.width);
  ASSERT_EQ(height, reference.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are taken as packed without padding, so callers need rowBytes equal to width *
      // channels.
      const uint8_t* got = pixels + (static_cast<size_t>(y) * width + x) * channels;
      // With a height of 10, decoded row 0 is compared with reference row 9.
      const uint8_t* want = reference.At(x, height - 1 - y);
      for (int k = 0; k < 3; ++k)
        ASSERT_LE(std::abs(got[k] - want[k]), c.tolerance) << c.file << " x=" << x << " y=" << y << " k=" << k;
      // The PPM holds no alpha, so a fourth channel is expected to be fully opaque.
      if (channels == 4) {
        ASSERT_EQ(got[3], 255) << c.file;
      }
    }
  }
}

class BitmapFileTest : public testing::TestWithParam<PictureCase> {};

TEST_P(BitmapFileTest, DecodesToTheReferencePixelsInFileRowOrder) {
  const PictureCase& c = GetParam();
  std::vector<uint8_t> bytes = ReadWholeFile(DataPath(c.file));
  // ReadWholeFile returns an empty vector for a file it cannot open, so this tells a missing data
  // file from a decoding failure.
  ASSERT_FALSE(bytes.empty()) << c.file;
  RgbImage image;
  ASSERT_EQ(DecodeBitmap(bytes.data(), bytes.size(), &image), BitmapError::None) << c.file;
  // ExpectMatchesReference flips the rows and steps by width * 3, so it depends on this row order
  // and on the packed rows checked next.
  EXPECT_FALSE(image.topRowFirst);
  EXPECT_EQ(image.rowBytes, image.width * 3);
  ExpectMatchesReference(c, image.pixels.data(), image.width, image.height, 3);
}

// The tolerance is 8 for the 555 and 565 files because a 5-bit channel has 32 levels about 8 apart
// (255 / 31). The other files store their colours exactly and must match without any difference.
INSTANTIATE_TEST_SUITE_P(
    ImageToolFiles, BitmapFileTest,
    testing::Values(PictureCase{"bmp2_1.bmp", "ref2.ppm", 0}, PictureCase{"bmp2_4.bmp", "ref16.ppm", 0},
                    PictureCase{"bmp2_8.bmp", "ref35.ppm", 0}, PictureCase{"bmp2_24.bmp", "ref16.ppm", 0},
                    PictureCase{"bmp3_1.bmp", "ref2.ppm", 0}, PictureCase{"bmp3_4.bmp", "ref16.ppm", 0},
                    PictureCase{"bmp3_8.bmp", "ref35.ppm", 0}, PictureCase{"bmp3_rle8.bmp", "ref35.ppm", 0},
                    PictureCase{"bmp3_24.bmp", "ref16.ppm", 0}, PictureCase{"bmp3_32.bmp", "ref16.ppm", 0},
                    PictureCase{"bmp3_555.bmp", "ref16.ppm", 8}, PictureCase{"bmp5_24.bmp", "ref16.ppm", 0},
                    PictureCase{"bmp5_32.bmp", "ref16.ppm", 0}, PictureCase{"bmp5_565.bmp", "ref16.ppm", 8}));

class TgaFileTest : public testing::TestWithParam<PictureCase> {};

TEST_P(TgaFileTest, LoadsUprightWithTheReferencePixels) {
  const PictureCase& c = GetParam();
  TgaImage image;
  ASSERT_EQ(image.Load(DataPath(c.file).c_str()), kTgaOpened);
  // Checked apart from the result of Load, because the comparison below reads through the pixel
  // pointer.
  ASSERT_FALSE(image.pixels.empty()) << c.file;
  // The loader picks the format from the file, so the pixel step follows it: 4 bytes for GL_RGBA,
  // otherwise 3.
  int channels = image.format == GL_RGBA ? 4 : 3;
  EXPECT_EQ(image.pixelCount, image.width * image.height);
  ExpectMatchesReference(c, image.pixels.data(), image.width, image.height, channels);
}

// Colour-mapped and grey files go through the same comparison as true-colour ones, so they must
// come out expanded to full colour pixels.
INSTANTIATE_TEST_SUITE_P(
    ImageToolFiles, TgaFileTest,
    testing::Values(PictureCase{"tga_24.tga", "ref16.ppm", 0}, PictureCase{"tga_32.tga", "ref16.ppm", 0},
                    PictureCase{"tga_rle24.tga", "ref16.ppm", 0}, PictureCase{"tga_rle32.tga", "ref16.ppm", 0},
                    PictureCase{"tga_mapped.tga", "ref16.ppm", 0}, PictureCase{"tga_mapped8.tga", "ref35.ppm", 0},
                    PictureCase{"tga_rle_mapped.tga", "ref16.ppm", 0}, PictureCase{"tga_grey.tga", "ref2.ppm", 0},
                    PictureCase{"tga_rle_grey.tga", "ref2.ppm", 0}));

// Has the same fields as PictureCase, but here the tolerance covers loss from compression instead
// of missing bits.
struct JpegFileCase {
  const char* file;
  const char* reference;
  int tolerance;
};

class JpegFileTest : public testing::TestWithParam<JpegFileCase> {};

// Rows come bottom row first, padded to 4 bytes; colours near the reference (JPEG is lossy).
TEST_P(JpegFileTest, DecodesNearTheReferenceBottomRowFirst) {
  const JpegFileCase& c = GetParam();
  PpmPicture reference;
  ASSERT_TRUE(ReadPpm(DataPath(c.reference), &reference));
  RgbImage image;
  ASSERT_TRUE(ReadJpegFile(DataPath(c.file).c_str(), &image));
  ASSERT_EQ(image.width, reference.width);
  ASSERT_EQ(image.height, reference.height);
  // JPEG rows keep their padding, 5 pixels taking 16 bytes rather than 15, so this test walks the
  // rows by rowBytes itself and does not use ExpectMatchesReference.
  ASSERT_EQ(image.rowBytes, (image.width * 3 + 3) / 4 * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* got = &image.pixels[static_cast<size_t>(y) * image.rowBytes + x * 3];
      const uint8_t* want = reference.At(x, image.height - 1 - y);
      for (int k = 0; k < 3; ++k)
        ASSERT_LE(std::abs(got[k] - want[k]), c.tolerance) << c.file << " x=" << x << " y=" << y;
    }
  }
}

// The 4:2:0 file gets the widest tolerance because its colour is stored at half the resolution in
// both directions. The grey file has no colour conversion or subsampling to add error and gets the
// narrowest.
INSTANTIATE_TEST_SUITE_P(ImageToolFiles, JpegFileTest,
                         testing::Values(JpegFileCase{"jpeg_444.jpg", "refgrad.ppm", 16},
                                         JpegFileCase{"jpeg_420.jpg", "refgrad.ppm", 24},
                                         JpegFileCase{"jpeg_progressive.jpg", "refgrad.ppm", 16},
                                         JpegFileCase{"jpeg_grey.jpg", "refgrey.ppm", 10}));

// Four-component files are refused rather than converted, and the image must stay empty.
TEST(JpegFile, CmykFromTheImageToolGivesNoImage) {
  RgbImage image;
  EXPECT_FALSE(ReadJpegFile(DataPath("jpeg_cmyk.jpg").c_str(), &image));
  EXPECT_TRUE(image.pixels.empty());
}

}  // namespace
