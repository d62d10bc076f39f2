// The generated pictures, font image and sounds, read back the way the game reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/jpeg_reader.h"
#include "assets/tga_image.h"

namespace {

std::string DataPath(const std::string& name) { return std::string(QUORIX_BIN_DIR) + "/" + name; }

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A power of two has one bit set, which n & (n - 1) clears: 64 & 63 is 0, but 96 & 95 is 64. Zero
// would pass that test, hence n > 0.
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// A JPEG as the game gets it: rows bottom first, padded to 4 bytes.
struct JpegPicture {
  RgbImage image;
  bool ok = false;
  // The result is kept in `ok` because a constructor cannot use ASSERT; a test must assert it
  // before reading pixels.
  explicit JpegPicture(const std::string& name) { ok = ReadJpegFile(DataPath(name).c_str(), &image); }
  // Pixel (x, y) with y counted from the top.
  const uint8_t* At(int x, int y) const {
    // Turns y round for the stored order: in a picture 64 high, y = 0 reads row 63. Stepping by
    // rowBytes rather than width * 3 takes in the padding.
    return &image.pixels[size_t(image.height - 1 - y) * size_t(image.rowBytes) + size_t(x) * 3];
  }
  float Luma(int x, int y) const {
    const uint8_t* p = At(x, y);
    return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.0f;
  }
};

// The digit comes before the set: digit 7 of set 1 is textures/71.jpg.
std::string DigitFile(int digit, int numberSet) { return "textures/" + std::to_string(digit) + std::to_string(numberSet) + ".jpg"; }

// Ink of a digit picture: pixels much darker than the tile.
struct InkBox {
  // The bounds start inside out, so the first ink pixel replaces all four; without ink, count
  // stays 0 and left stays above right.
  int count = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
InkBox FindInk(const JpegPicture& picture) {
  InkBox box;
  for (int y = 0; y < picture.image.height; ++y) {
    for (int x = 0; x < picture.image.width; ++x) {
      // InkInRow applies the same limit of 0.4, so change both together or its row counts no
      // longer match this box.
      if (picture.Luma(x, y) > 0.4f) continue;
      ++box.count;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

int InkInRow(const JpegPicture& picture, int y) {
  int count = 0;
  for (int x = 0; x < picture.image.width; ++x) count += picture.Luma(x, y) <= 0.4f;
  return count;
}

TEST(DigitTextures, EveryFaceIsASquarePowerOfTwoWithALightRim) {
  for (int numberSet = 0; numberSet <= 1; ++numberSet) {
    for (int digit = 0; digit <= 9; ++digit) {
      SCOPED_TRACE(DigitFile(digit, numberSet));
      JpegPicture picture(DigitFile(digit, numberSet));
      ASSERT_TRUE(picture.ok);
      EXPECT_EQ(picture.image.width, picture.image.height);
      EXPECT_TRUE(PowerOfTwo(picture.image.width));
      // The rim is what the piece's sides show, and it must take the cell's tint.
      const int w = picture.image.width;
      // One loop covers all four edges: (i, edge) runs along the top and bottom rows, (edge, i)
      // down the left and right columns.
      for (int i = 0; i < w; ++i)
        for (int edge : {0, w - 1}) {
          EXPECT_GT(picture.Luma(i, edge), 0.7f);
          EXPECT_GT(picture.Luma(edge, i), 0.7f);
        }
    }
  }
}

TEST(DigitTextures, DigitsAreBigDarkAndCentredAndTheBlankHasNone) {
  for (int numberSet = 0; numberSet <= 1; ++numberSet) {
    for (int digit = 0; digit <= 9; ++digit) {
      SCOPED_TRACE(DigitFile(digit, numberSet));
      JpegPicture picture(DigitFile(digit, numberSet));
      ASSERT_TRUE(picture.ok);
      InkBox ink = FindInk(picture);
      const int w = picture.image.width;
      // Digit 0 is the blank tile; with no ink its box has no bounds to check.
      if (digit == 0) {
        EXPECT_EQ(ink.count, 0);
        continue;
      }
      // For w = 128 this asks for more than 655 ink pixels, a height above 64, and a box centred
      // within 8 pixels of the middle both ways.
      EXPECT_GT(ink.count, w * w / 25);
      EXPECT_GT(ink.bottom - ink.top, w / 2) << "digit too small to read on a piece";
      EXPECT_NEAR((ink.left + ink.right) / 2.0, w / 2.0, w / 16.0);
      EXPECT_NEAR((ink.top + ink.bottom) / 2.0, w / 2.0, w / 16.0);
    }
  }
}

// A 7 has its bar at the top: the picture is stored the right way up for the reader.
TEST(DigitTextures, DigitsStandUpright) {
  for (int numberSet = 0; numberSet <= 1; ++numberSet) {
    SCOPED_TRACE(numberSet);
    JpegPicture seven(DigitFile(7, numberSet));
    ASSERT_TRUE(seven.ok);
    InkBox ink = FindInk(seven);
    int widest = 0, widestRow = 0;
    for (int y = ink.top; y <= ink.bottom; ++y)
      if (InkInRow(seven, y) > widest) widest = InkInRow(seven, y), widestRow = y;
    // The widest row must lie in the top quarter of the ink; an upside-down 7 would have its bar
    // near the bottom. On a tie the upper row is kept, since only a wider one replaces it.
    EXPECT_LT(widestRow - ink.top, (ink.bottom - ink.top) / 4);
  }
}

TEST(DigitTextures, TheTwoNumberSetsLookDifferent) {
  for (int digit = 0; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    JpegPicture first(DigitFile(digit, 0)), second(DigitFile(digit, 1));
    ASSERT_TRUE(first.ok && second.ok);
    double difference = 0;
    const int w = first.image.width;
    for (int y = 0; y < w; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) difference += std::abs(int(first.At(x, y)[c]) - int(second.At(x, y)[c]));
    // A mean over all pixels and channels, so the limit of 8 out of 255 does not depend on the
    // picture's size. The blank tiles of the two sets must differ by this much as well.
    EXPECT_GT(difference / (w * w * 3), 8.0);
  }
}

struct PictureStats {
  double red = 0, green = 0, blue = 0, luma = 0, lumaSpread = 0;
};
PictureStats Stats(const JpegPicture& picture) {
  PictureStats stats;
  double sumSquares = 0;
  const double n = double(picture.image.width) * picture.image.height;
  for (int y = 0; y < picture.image.height; ++y) {
    for (int x = 0; x < picture.image.width; ++x) {
      const uint8_t* p = picture.At(x, y);
      // Each pixel adds its nth part, so the sums end up as means from 0 to 1.
      stats.red += p[0] / 255.0 / n, stats.green += p[1] / 255.0 / n, stats.blue += p[2] / 255.0 / n;
      double luma = picture.Luma(x, y);
      stats.luma += luma / n;
      sumSquares += luma * luma / n;
    }
  }
  // The standard deviation, as the root of the mean square less the squared mean: half the pixels
  // at 0.2 and half at 0.4 give sqrt(0.10 - 0.09) = 0.1. Rounding can take the difference just
  // below 0 for a flat picture, and max then prevents a NaN.
  stats.lumaSpread = std::sqrt(std::max(0.0, sumSquares - stats.luma * stats.luma));
  return stats;
}

// Dark and quiet enough that the light pieces and the panels' white text stand out, and
// no two alike.
TEST(Backgrounds, AreFourCalmDarkDistinctPictures) {
  std::vector<PictureStats> all;
  for (int number = 1; number <= 4; ++number) {
    std::string name = "textures/back" + std::to_string(number) + ".jpg";
    SCOPED_TRACE(name);
    JpegPicture picture(name);
    ASSERT_TRUE(picture.ok);
    EXPECT_GE(picture.image.width, 512);
    PictureStats stats = Stats(picture);
    EXPECT_LT(stats.luma, 0.35);
    EXPECT_LT(stats.lumaSpread, 0.1);
    all.push_back(stats);
  }
  // Starting j at i + 1 compares each pair once. Only the mean colours count here, so two pictures
  // with different patterns but the same average would fail.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_GT(std::fabs(all[i].red - all[j].red) + std::fabs(all[i].green - all[j].green) +
                    std::fabs(all[i].blue - all[j].blue),
                0.04)
          << "back" << i + 1 << " and back" << j + 1;
}

// The font image as the panels read it: rows bottom first, cell row 0 at the top.
class FontImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // These checks are fatal because the tests index pixels by the values; after a fatal failure
    // in SetUp, GoogleTest skips the test body.
    ASSERT_EQ(font.Load(DataPath("textures/europe.tga").c_str()), kTgaOpened);
    ASSERT_EQ(font.bitsPerPixel, 32);
    ASSERT_EQ(font.format, GLenum(GL_RGBA));
    ASSERT_EQ(font.width, font.height);
    ASSERT_TRUE(PowerOfTwo(font.width));
    cell = font.width / 16;
  }
  // Alpha of texel (x, y) of the cell of `code`, y counted up from the cell's bottom.
  int Alpha(int code, int x, int y) const {
    // 'A' is code 65: column 65 % 16 = 1, and row 15 - 4 = 11 from the bottom.
    int row = 15 - code / 16;  // rows bottom first, grid rows from the top
    size_t px = size_t(code % 16 * cell + x), py = size_t(row * cell + y);
    return font.pixels[(py * size_t(font.width) + px) * 4 + 3];
  }
  int InkInCellRow(int code, int y) const {
    int ink = 0;
    for (int x = 0; x < cell; ++x) ink += Alpha(code, x, y) > 64;
    return ink;
  }
  int Ink(int code) const {
    int ink = 0;
    for (int y = 0; y < cell; ++y) ink += InkInCellRow(code, y);
    return ink;
  }
  TgaImage font;
  int cell = 0;
};

TEST_F(FontImage, HoldsEveryPrintableCharacterAndNothingElse) {
  for (int code = 0; code < 256; ++code) {
    // That is codes 33 to 126: the space must have no ink, just like the control codes and
    // everything from 127 up.
    bool printable = code > 32 && code < 127;
    EXPECT_EQ(Ink(code) > 0, printable) << "code " << code;
  }
}

// Text drawing samples only 15/16 of each cell's width.
TEST_F(FontImage, GlyphsStayInTheSampledColumns) {
  // Stricter than the ink count, which ignores alpha up to 64: here even 1 fails. In cells 32
  // wide, columns 30 and 31 must be clear.
  for (int code = 33; code < 127; ++code)
    for (int y = 0; y < cell; ++y)
      for (int x = cell * 15 / 16; x < cell; ++x) EXPECT_EQ(Alpha(code, x, y), 0) << "code " << code;
}

TEST_F(FontImage, GlyphsAreWhiteOnATransparentGround) {
  // White is required even where alpha is 0, since filtered sampling would mix a darker hidden
  // colour into the glyph edges. ASSERT stops at the first bad texel instead of reporting
  // thousands.
  for (size_t i = 0; i < font.pixels.size(); i += 4)
    ASSERT_TRUE(font.pixels[i] == 255 && font.pixels[i + 1] == 255 && font.pixels[i + 2] == 255) << "texel " << i / 4;
}

// T has its bar at the top, underscore lies low, and a descender keeps off the cell edge.
TEST_F(FontImage, GlyphsStandUprightWithRoomBelowTheBaseline) {
  int widest = 0, widestRow = 0, lowest = cell;
  for (int y = 0; y < cell; ++y)
    if (InkInCellRow('T', y) > widest) widest = InkInCellRow('T', y), widestRow = y;
  // Here y counts up from the bottom, unlike in the digit pictures, so a bar at the top means a
  // high row number.
  EXPECT_GT(widestRow, cell / 2);
  // `lowest` starts at `cell`, so a 'g' without any ink fails the cell / 4 check below.
  for (int y = 0; y < cell; ++y)
    if (InkInCellRow('g', y) > 0) lowest = std::min(lowest, y);
  EXPECT_GT(lowest, 0);
  EXPECT_LT(lowest, cell / 4);
  for (int y = cell / 2; y < cell; ++y) EXPECT_EQ(InkInCellRow('_', y), 0);
}

// '{' marks a switch that is on (a filled box), '}' one that is off (an empty box).
TEST_F(FontImage, SwitchMarksAreAFilledAndAnEmptyBox) {
  const int on = '{', off = '}';
  EXPECT_GT(Ink(on), Ink(off) * 3 / 2);
  int low = cell, high = -1;
  for (int y = 0; y < cell; ++y)
    if (InkInCellRow(off, y) > 0) low = std::min(low, y), high = std::max(high, y);
  ASSERT_GT(high, low);
  // The column is the middle of the sampled 15/16 of the cell, not of the whole cell: 15 in a cell
  // 32 wide.
  int middleRow = (low + high) / 2, middleColumn = cell * 15 / 32;
  EXPECT_GT(Alpha(on, middleColumn, middleRow), 200);
  EXPECT_EQ(Alpha(off, middleColumn, middleRow), 0);
  // Both edges of the empty box are drawn in its middle row.
  EXPECT_GE(InkInCellRow(off, middleRow), 2);
}

struct WavInfo {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

uint32_t Le(const std::vector<uint8_t>& bytes, size_t at, int size) {
  // Little-endian, so the last byte goes in first: 44 AC 00 00 gives 0xAC44, or 44100. At most 4
  // bytes fit the result.
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + size_t(i)];
  return value;
}

bool ParseWav(const std::vector<uint8_t>& bytes, WavInfo* info) {
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
    return false;
  // Chunks start after the 12-byte RIFF header, each with a 4-byte tag and a 4-byte size. Unknown
  // tags are stepped over, so extra chunks do no harm.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string tag(bytes.begin() + long(at), bytes.begin() + long(at) + 4);
    size_t size = Le(bytes, at + 4, 4);
    // A chunk claiming to run past the end fails the parse, which keeps the sample loop inside
    // `bytes`.
    if (at + 8 + size > bytes.size()) return false;
    if (tag == "fmt ") {
      info->format = int(Le(bytes, at + 8, 2));
      info->channels = int(Le(bytes, at + 10, 2));
      info->rate = int(Le(bytes, at + 12, 4));
      info->bits = int(Le(bytes, at + 22, 2));
    } else if (tag == "data") {
      // The cast restores the sign: FE FF reads as 65534 and becomes -2. An odd last byte is left
      // out.
      for (size_t i = 0; i + 1 < size; i += 2) info->samples.push_back(int16_t(Le(bytes, at + 8 + i, 2)));
    }
    // Chunks are padded to an even length that the size field leaves out: size 5 moves on by 8 + 5
    // + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return true;
}

TEST(Sounds, AreShortAudibleMonoPcmThatEndSilently) {
  struct Case {
    const char* file;
    double shortest, longest;
  };
  const Case cases[] = {{"sounds/hit.wav", 0.02, 0.2}, {"sounds/close.wav", 0.05, 0.3}, {"sounds/roll.wav", 0.3, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WavInfo wav;
    ASSERT_TRUE(ParseWav(FileBytes(DataPath(c.file)), &wav));
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_GT(wav.rate, 0);
    // Samples over rate is the length only because the sound is mono: 2205 samples at 22050 Hz
    // last 0.1 s.
    double seconds = double(wav.samples.size()) / wav.rate;
    EXPECT_GE(seconds, c.shortest);
    EXPECT_LE(seconds, c.longest);
    int peak = 0;
    // Widened to int first, since -32768 has no positive counterpart in 16 bits.
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 32767 / 5);
    EXPECT_LT(peak, 32767) << "clipped";
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LT(std::abs(int(wav.samples.back())), 300) << "ends in a click";
  }
}

// A second run of the tool writes exactly the files the build made.
TEST(DataTool, MakesTheSameBytesEveryRun) {
  const std::string again = std::string(QUORIX_TEST_OUTPUT_DIR) + "/data_again";
  // The single quotes keep paths with spaces whole in the shell.
  const std::string command = std::string("'") + QUORIX_MAKE_DATA_TOOL + "' '" + again + "' '" + QUORIX_FONT_DIR + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> files = {"models/piece1.3ds", "models/logo.3ds", "textures/europe.tga",
                                    "textures/logo_tiles.jpg", "textures/logo_plate.jpg", "sounds/hit.wav",
                                    "sounds/close.wav", "sounds/roll.wav"};
  for (int n = 1; n <= 4; ++n) files.push_back("textures/back" + std::to_string(n) + ".jpg");
  for (int digit = 0; digit <= 9; ++digit)
    for (int numberSet = 0; numberSet <= 1; ++numberSet) files.push_back(DigitFile(digit, numberSet));
  for (const std::string& file : files) {
    std::vector<uint8_t> built = FileBytes(DataPath(file));
    // Two unreadable files would compare equal, so the built one must hold something.
    EXPECT_FALSE(built.empty()) << file;
    // Compared as a bool, so that a mismatch does not print the bytes of both files.
    EXPECT_TRUE(built == FileBytes(again + "/" + file)) << file;
  }
}

}  // namespace
