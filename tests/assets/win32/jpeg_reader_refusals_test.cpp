// The Windows JPEG reader on data it must refuse or survive, made from the image tool's
// files (the Linux cases encode theirs with libjpeg, which the Windows build has not).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/jpeg_reader.h"
#include "byte_builder.h"

namespace {

std::vector<uint8_t> DataFile(const char* name) {
  return ReadWholeFile(std::string(QUORIX_SOURCE_DIR) + "/tests/assets/data/" + name);
}

// The same file with its start of frame claiming `width` x `height`.
std::vector<uint8_t> WithFrameSize(std::vector<uint8_t> jpeg, int width, int height) {
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = uint8_t(height >> 8), jpeg[i + 6] = uint8_t(height);
      jpeg[i + 7] = uint8_t(width >> 8), jpeg[i + 8] = uint8_t(width);
      break;
    }
  }
  return jpeg;
}

void ExpectRefused(const std::vector<uint8_t>& bytes) {
  RgbImage image;
  EXPECT_FALSE(DecodeJpeg(bytes.data(), bytes.size(), &image));
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_EQ(image.width, 0);
}

TEST(WindowsJpegReader, RefusesWhatItCannotShow) {
  std::vector<uint8_t> good = DataFile("jpeg_444.jpg");
  ASSERT_FALSE(good.empty());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"cmyk", DataFile("jpeg_cmyk.jpg")},
      {"a bitmap, which the system could decode but is no JPEG", DataFile("bmp3_24.bmp")},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
      {"garbage", std::vector<uint8_t>(200, 0x55)},
      {"claims a huge picture", WithFrameSize(good, 16384, 16384)},
      {"claims a side beyond the limit", WithFrameSize(good, 20000, 4)},
      {"empty", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.bytes);
  }
}

// Every cut of a baseline and a progressive file: a picture of the file's size or nothing,
// never a crash or a read past the data.
TEST(WindowsJpegReader, CutFilesGiveThePictureOrNothing) {
  for (const char* name : {"jpeg_420.jpg", "jpeg_progressive.jpg"}) {
    std::vector<uint8_t> whole = DataFile(name);
    ASSERT_FALSE(whole.empty()) << name;
    for (size_t length = 1; length < whole.size(); length += 7) {
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(length));
      RgbImage image;
      if (DecodeJpeg(cut.data(), cut.size(), &image)) {
        EXPECT_EQ(image.width, 17) << name << " cut at " << length;
        EXPECT_EQ(image.pixels.size(), size_t(image.rowBytes) * image.height);
      } else {
        EXPECT_TRUE(image.pixels.empty());
      }
    }
  }
}

// The caller's limits hold before the pixels are allocated, at the file entry point too.
TEST(WindowsJpegReader, RefusesPicturesBeyondTheCallersLimits) {
  std::vector<uint8_t> jpeg = DataFile("jpeg_444.jpg");
  RgbImage image;
  ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &image));
  const int side = std::max(image.width, image.height);
  const uint64_t pixels = uint64_t(image.width) * image.height;
  struct Case {
    PictureLimits limits;
    bool accepted;
  };
  const Case cases[] = {{{side, kMaxImagePixels}, true},
                        {{side - 1, kMaxImagePixels}, false},
                        {{kMaxImageSide, pixels}, true},
                        {{kMaxImageSide, pixels - 1}, false}};
  std::string path = WriteTestFile("limits.jpg", jpeg);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limits.maxSide << " " << c.limits.maxPixels);
    EXPECT_EQ(DecodeJpeg(jpeg.data(), jpeg.size(), &image, c.limits), c.accepted);
    EXPECT_EQ(image.pixels.empty(), !c.accepted);
    EXPECT_EQ(ReadJpegFile(path.c_str(), &image, c.limits), c.accepted);
  }
}

TEST(WindowsJpegReader, FileEntryPoint) {
  RgbImage image;
  EXPECT_FALSE(ReadJpegFile((std::string(QUORIX_TEST_OUTPUT_DIR) + "/missing.jpg").c_str(), &image));
  EXPECT_FALSE(ReadJpegFile(nullptr, &image));
  std::string path = WriteTestFile("copy.jpg", DataFile("jpeg_grey.jpg"));
  ASSERT_TRUE(ReadJpegFile(path.c_str(), &image));
  EXPECT_EQ(image.width, 17);
  EXPECT_EQ(image.rowBytes, 52);  // 51 bytes of pixels, padded to 4
}

}  // namespace
