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

namespace {

// The first window on a desktop: the 1024 x 768 client area at the desktop's scale, in
// what the panels and the window's frame leave of the screen, centred there. A 1366 x 768
// laptop with a 32-pixel panel is the screen that 1024 x 768 unscaled does not fit.
TEST(FirstWindowPlacement, FitsTheScaledWindowAndItsFrameInsideTheWorkArea) {
  constexpr WindowFrame kNoFrame{0, 0, 0, 0};
  constexpr WindowFrame kTitleBar{4, 28, 4, 4};  // a typical frame: a title bar and thin borders
  struct Case {
    const char* what;
    int dpi;
    ScreenArea workArea;
    WindowFrame frame;
    ScreenArea expected;
  } cases[] = {
      {"100 % on 1024 x 768, no panel", 96, {0, 0, 1024, 768}, kNoFrame, {0, 0, 1024, 768}},
      {"100 % on 1920 x 1080", 96, {0, 0, 1920, 1080}, kNoFrame, {448, 156, 1024, 768}},
      {"100 % on 1366 x 768, panel on top", 96, {0, 32, 1366, 736}, kNoFrame, {193, 32, 980, 735}},
      {"100 % on 1366 x 768, panel and frame", 96, {0, 32, 1366, 736}, kTitleBar, {215, 61, 936, 702}},
      {"100 % on 1366 x 768, panel at the left", 96, {48, 0, 1318, 768}, kNoFrame, {195, 0, 1024, 768}},
      {"150 % on 2560 x 1440, panel at the bottom", 144, {0, 0, 2560, 1400}, kTitleBar, {512, 136, 1536, 1152}},
      {"150 % on 1920 x 1080 shrinks", 144, {0, 0, 1920, 1040}, kTitleBar, {288, 28, 1344, 1008}},
      {"200 % on 3840 x 2160", 192, {0, 0, 3840, 2160}, kNoFrame, {896, 312, 2048, 1536}},
      {"200 % on the right-hand of two screens", 192, {1920, 0, 3840, 2160}, kNoFrame, {2816, 312, 2048, 1536}},
      {"scale not known counts as 100 %", 0, {0, 0, 1920, 1080}, kNoFrame, {448, 156, 1024, 768}},
      {"800 x 600 screen", 96, {0, 0, 800, 600}, kNoFrame, {0, 0, 800, 600}},
      {"a frame as large as the work area", 96, {10, 20, 30, 30}, {20, 20, 20, 20}, {30, 40, 4, 3}},
  };
  for (const Case& c : cases) {
    const ScreenArea placed = FirstWindowPlacement(1024, 768, c.dpi, c.workArea, c.frame);
    EXPECT_EQ(placed.x, c.expected.x) << c.what;
    EXPECT_EQ(placed.y, c.expected.y) << c.what;
    EXPECT_EQ(placed.width, c.expected.width) << c.what;
    EXPECT_EQ(placed.height, c.expected.height) << c.what;
  }
}

}  // namespace
