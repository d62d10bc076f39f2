#include "platform/first_window_size.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The 1024 x 768 client area on the screens players have: scaled by the monitor's DPI and
// kept 4:3 inside the room its work area leaves beside the frame (a 150 % frame takes
// about 22 x 56 pixels, the taskbar 60 pixels of the height).
TEST(FirstWindowClientSize, ScaledByTheDpiThenShrunkToTheWorkAreaKeeping4To3) {
  struct Case {
    const char* what;
    int dpi, roomWidth, roomHeight;
    int width, height;
  } cases[] = {
      {"100 % on 1920 x 1080", 96, 1904, 989, 1024, 768},
      {"125 % on 2560 x 1440", 120, 2538, 1354, 1280, 960},
      {"150 % on 3840 x 2160", 144, 3818, 2044, 1536, 1152},
      {"200 % on 3840 x 2160", 192, 3810, 2000, 2048, 1536},
      {"150 % on 1920 x 1080", 144, 1898, 964, 1284, 963},
      {"150 % on 1366 x 768", 144, 1344, 652, 868, 651},
      {"100 % on 1366 x 768", 96, 1350, 691, 920, 690},
      {"100 % on 1024 x 768", 96, 1008, 690, 920, 690},
      {"a tall screen's width decides", 144, 1000, 2000, 1000, 750},
      {"room not known", 144, 0, 0, 1536, 1152},
      {"only the height known", 96, -1, 600, 800, 600},
      {"DPI not known", 0, 1904, 989, 1024, 768},
      {"175 % rounds to whole steps", 168, 4000, 4000, 1792, 1344},
      {"110 %", 106, 4000, 4000, 1132, 849},
      {"a work area smaller than one step", 96, 3, 2, 4, 3},
  };
  for (const Case& c : cases) {
    WindowClientSize size = FirstWindowClientSize(1024, 768, c.dpi, c.roomWidth, c.roomHeight);
    EXPECT_EQ(size.width, c.width) << c.what;
    EXPECT_EQ(size.height, c.height) << c.what;
    EXPECT_EQ(size.width * 3, size.height * 4) << c.what;
  }
}

TEST(FirstWindowClientSize, KeepsTheShapeOfAnySizeAskedFor) {
  WindowClientSize size = FirstWindowClientSize(800, 450, 144, 1000, 1000);
  EXPECT_EQ(size.width, 992);  // 62 steps of 16 x 9: the 63rd would pass 1000
  EXPECT_EQ(size.height, 558);
  size = FirstWindowClientSize(1001, 777, 96, 0, 0);
  EXPECT_EQ(size.width, 1001);
  EXPECT_EQ(size.height, 777);
  size = FirstWindowClientSize(1024, 768, 1 << 30, 0, 0);
  EXPECT_GT(size.width, 0) << "no overflow";
  EXPECT_EQ(size.width * int64_t(3), size.height * int64_t(4));
}

}  // namespace
