// Files named like pictures or models that no reader may take in: a FIFO (a plain open
// waits for a writer), a device that never ends, a sparse file of 2 GB, a folder, and tiny
// files whose headers claim 16384 x 16384 pictures. Every reader refuses them at once,
// with its usual fallback for a damaged file, and allocates nothing for them: a blocked
// open would hang this test until its time limit, and the peak resident size shows any
// picture-sized allocation.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/bitmap_reader.h"
#include "assets/file_bytes.h"
#include "assets/jpeg_reader.h"
#include "assets/model_3ds.h"
#include "assets/tga_image.h"
#include "byte_builder.h"
#include "jpeg_test_encoder.h"

namespace {

enum class Hostile { Fifo, Device, Sparse2Gb, Folder };

// Makes the hostile file `name` (prefixed with the running case, like WriteTestFile).
std::string MakeHostile(Hostile kind, const std::string& name) {
  std::string path = WriteTestFile(name, {});
  std::remove(path.c_str());
  switch (kind) {
    case Hostile::Fifo:
      EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
      break;
    case Hostile::Device:
      EXPECT_EQ(symlink("/dev/zero", path.c_str()), 0);
      break;
    case Hostile::Sparse2Gb: {
      int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      EXPECT_GE(fd, 0);
      EXPECT_EQ(ftruncate(fd, off_t{2} << 30), 0);
      close(fd);
      break;
    }
    case Hostile::Folder:
      EXPECT_EQ(mkdir(path.c_str(), 0700), 0);
      break;
  }
  return path;
}

void RemoveHostile(const std::string& path) {
  if (std::remove(path.c_str()) != 0) rmdir(path.c_str());
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Far below any picture the hostile files claim (768 MB for 16384 x 16384) or hold (2 GB).
constexpr long kAllowedPeakGrowthKb = 64 * 1024;

class HostileFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The bitmap reader's message box falls back to standard error.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    peakBefore = PeakResidentKb();
  }
  void TearDown() override { EXPECT_LT(PeakResidentKb() - peakBefore, kAllowedPeakGrowthKb); }

  // Every file reader on `path`: each must come back empty-handed.
  static void ExpectEveryReaderRefuses(const std::string& path) {
    RgbImage image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadBitmapFile(path.c_str(), &image));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");  // its message
    EXPECT_FALSE(ReadJpegFile(path.c_str(), &image));
    EXPECT_TRUE(image.pixels.empty());
    TgaImage tga;
    tga.Load(path.c_str());
    EXPECT_TRUE(tga.pixels.empty());
    Model3ds model;
    Import3ds(&model, path.c_str());
    EXPECT_EQ(model.objectCount, 0);
  }

  long peakBefore = 0;
};

TEST_F(HostileFileTest, FilesThatAreNoRegularFilesOrTooLargeAreRefusedUnread) {
  struct Case {
    const char* name;
    Hostile kind;
    FileReadResult result;
  } cases[] = {
      {"fifo.bmp", Hostile::Fifo, FileReadResult::OpenFailed},
      {"zero.bmp", Hostile::Device, FileReadResult::OpenFailed},
      {"sparse.bmp", Hostile::Sparse2Gb, FileReadResult::OutOfMemory},
      {"folder.jpg", Hostile::Folder, FileReadResult::OpenFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = MakeHostile(c.kind, c.name);
    std::vector<uint8_t> bytes = {1};
    EXPECT_EQ(ReadFileBytes(path.c_str(), &bytes, kMaxPictureFileBytes), c.result);
    EXPECT_TRUE(bytes.empty());
    ExpectEveryReaderRefuses(path);
    RemoveHostile(path);
  }
}

// A run-length bitmap of 60 bytes: headers, an empty palette and an end-of-bitmap.
std::vector<uint8_t> TinyRunLengthBitmap(int side) {
  ByteBuilder file;
  file.U8('B').U8('M').U32(60).U32(0).U32(58);
  file.U32(40).U32(side).U32(side).U16(1).U16(8).U32(1);
  file.U32(2).U32(0).U32(0).U32(1).U32(0);
  file.U32(0);  // the one palette entry
  return file.U16(0x0100).bytes;
}

// A small JPEG whose frame header claims `side` x `side`, padded after its end to `size`
// bytes, so that it passes the pixels-per-byte rule.
std::vector<uint8_t> JpegClaiming(int side, size_t size) {
  std::vector<uint8_t> jpeg = EncodeJpeg(8, 8, 3, false, std::vector<uint8_t>(8 * 8 * 3, 90));
  for (size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // baseline frame: length, precision, height, width
      jpeg[i + 5] = jpeg[i + 7] = uint8_t(side >> 8);
      jpeg[i + 6] = jpeg[i + 8] = uint8_t(side & 0xFF);
      break;
    }
  jpeg.resize(size, 0);
  return jpeg;
}

// An uncompressed 24-bit bitmap of `side` x `side` grey pixels.
std::vector<uint8_t> Bitmap24(int side) {
  const uint32_t stride = (uint32_t(side) * 3 + 3) / 4 * 4;
  ByteBuilder file;
  file.U8('B').U8('M').U32(54 + stride * side).U32(0).U32(54);
  file.U32(40).U32(side).U32(side).U16(1).U16(24).U32(0);
  file.U32(0).U32(0).U32(0).U32(0).U32(0);
  return file.Append(std::vector<uint8_t>(stride * side, 90)).bytes;
}

// An uncompressed true-colour TGA header claiming `side` x `side` with a few pixels.
std::vector<uint8_t> TinyTga(int side, bool runLength) {
  ByteBuilder file;
  file.U8(0).U8(0).U8(runLength ? 10 : 2).U16(0).U16(0).U8(0);
  file.U16(0).U16(0).U16(side).U16(side).U8(24).U8(0);
  for (int i = 0; i < 16; ++i) file.U8(runLength ? 0xFF : 0).U8(1).U8(2).U8(3);
  return file.bytes;
}

TEST_F(HostileFileTest, TinyFilesClaimingHugePicturesAreRefusedBeforeAllocating) {
  std::vector<uint8_t> bitmap = TinyRunLengthBitmap(16384);
  ASSERT_EQ(bitmap.size(), 60u);
  RgbImage image;
  EXPECT_EQ(DecodeBitmap(bitmap.data(), bitmap.size(), &image), BitmapError::OutOfMemory);
  // Within the pixel budget, but far more pixels than 2 bytes of runs could describe.
  bitmap = TinyRunLengthBitmap(8192);
  EXPECT_EQ(DecodeBitmap(bitmap.data(), bitmap.size(), &image), BitmapError::ConversionError);

  std::vector<uint8_t> jpeg = JpegClaiming(16384, 70 * 1024);
  EXPECT_FALSE(DecodeJpeg(jpeg.data(), jpeg.size(), &image));
  // The same file truthful about its size decodes: only the claim is refused.
  jpeg = JpegClaiming(8, 70 * 1024);
  EXPECT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &image));
  EXPECT_EQ(image.width, 8);

  for (bool runLength : {false, true}) {
    std::vector<uint8_t> tga = TinyTga(16384, runLength);
    TgaImage picture;
    EXPECT_FALSE(picture.Decode(tga.data(), tga.size())) << runLength;
    tga = TinyTga(4, runLength);
    EXPECT_TRUE(picture.Decode(tga.data(), tga.size())) << runLength;
  }
}

TEST_F(HostileFileTest, ReadersRefusePicturesBeyondTheirLimits) {
  // A 4 x 4 picture of each kind against a longest side of 2, then a budget of 8 pixels.
  std::vector<uint8_t> jpeg = EncodeJpeg(4, 4, 3, false, std::vector<uint8_t>(4 * 4 * 3, 90));
  std::vector<uint8_t> tga = TinyTga(4, false);
  std::vector<uint8_t> bitmap = Bitmap24(4);
  for (PictureLimits limits : {PictureLimits{2, kMaxImagePixels}, PictureLimits{kMaxImageSide, 8}}) {
    RgbImage image;
    EXPECT_EQ(DecodeBitmap(bitmap.data(), bitmap.size(), &image, limits), BitmapError::OutOfMemory);
    EXPECT_FALSE(DecodeJpeg(jpeg.data(), jpeg.size(), &image, limits));
    TgaImage picture;
    EXPECT_FALSE(picture.Decode(tga.data(), tga.size(), limits));
  }
  for (PictureLimits limits : {PictureLimits{4, kMaxImagePixels}, PictureLimits{kMaxImageSide, 16}}) {
    RgbImage image;
    EXPECT_EQ(DecodeBitmap(bitmap.data(), bitmap.size(), &image, limits), BitmapError::None);
    EXPECT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &image, limits));
    TgaImage picture;
    EXPECT_TRUE(picture.Decode(tga.data(), tga.size(), limits));
  }
}

}  // namespace
