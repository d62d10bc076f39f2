#include "io/print_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One call made on the page canvas.
struct CanvasCall {
  std::string kind;  // "rectangle", "centred", "at"
  int left, top, right, bottom;  // "at" uses left and top as the point
  int penWidth;                  // rectangles only
  const PlatformPrintFont* font; // texts only
  std::string text;
};

// A page canvas that writes down every call.
struct RecordingCanvas {
  std::vector<CanvasCall> calls;

  PlatformPageCanvas Canvas() { return {this, Rectangle, TextCentred, TextAt}; }
  static RecordingCanvas& Of(void* context) { return *static_cast<RecordingCanvas*>(context); }
  static void Rectangle(void* context, int left, int top, int right, int bottom, int penWidth) {
    Of(context).calls.push_back({"rectangle", left, top, right, bottom, penWidth, nullptr, ""});
  }
  static void TextCentred(void* context, const PlatformPrintFont& font, const char* text, int left, int top,
                          int right, int bottom) {
    Of(context).calls.push_back({"centred", left, top, right, bottom, 0, &font, text});
  }
  static void TextAt(void* context, const PlatformPrintFont& font, const char* text, int x, int y) {
    Of(context).calls.push_back({"at", x, y, 0, 0, 0, &font, text});
  }
};

// The calls of the page laid out on the page area (0, 0, width, height).
std::vector<CanvasCall> PrintedCalls(const int32_t (&digits)[81], int difficulty, int width, int height) {
  RecordingCanvas recorder;
  PrintPageLayout layout;
  layout.LayOut(digits, difficulty, width, height);
  layout.Draw(recorder.Canvas());
  return recorder.calls;
}

constexpr int32_t kEmptyBoard[81] = {};

// On the page area (0, 0, 2400, 3150) a cell is 1000 twips, the grid runs from 1000 to
// 10200 twips with the second and third boxes from 4100 and 7200, and the title from 240.
TEST(PrintLayout, PageOf2400By3150Twips) {
  const std::vector<CanvasCall> calls = PrintedCalls(kEmptyBoard, 1, 2400, 3150);
  ASSERT_EQ(calls.size(), 1u + 81u);
  EXPECT_EQ(calls[0].kind, "at");
  EXPECT_EQ(calls[0].left, 240);
  EXPECT_EQ(calls[0].top, 0);
  EXPECT_EQ(calls[0].font, &kPrintTitleFont);

  const int kCellStart[9] = {1000, 2000, 3000, 4100, 5100, 6100, 7200, 8200, 9200};
  int call = 1;
  for (int column = 0; column < 9; ++column) {
    for (int row = 0; row < 9; ++row, ++call) {
      SCOPED_TRACE("column " + std::to_string(column) + " row " + std::to_string(row));
      const CanvasCall& square = calls[call];
      EXPECT_EQ(square.kind, "rectangle");
      EXPECT_EQ(square.left, kCellStart[column]);
      EXPECT_EQ(square.right, kCellStart[column] + 1000);
      EXPECT_EQ(square.top, -kCellStart[row]);
      EXPECT_EQ(square.bottom, -kCellStart[row] - 1000);
      EXPECT_EQ(square.penWidth, 60);
    }
  }
  EXPECT_EQ(calls.back().right, 10200);
  EXPECT_EQ(calls.back().bottom, -10200);
}

// Every filled cell's digit follows its square, centred in the same rectangle, in the
// digit font; givens and entries alike, so a full board prints 81 digits.
TEST(PrintLayout, DigitsCentredInTheirSquares) {
  int32_t digits[81];
  for (int cell = 0; cell < 81; ++cell) digits[cell] = (cell * 7 % 9) + 1;
  const std::vector<CanvasCall> calls = PrintedCalls(digits, 0, 2400, 3150);
  ASSERT_EQ(calls.size(), 1u + 2 * 81u);
  for (int column = 0, call = 1; column < 9; ++column) {
    for (int row = 0; row < 9; ++row, call += 2) {
      const CanvasCall& square = calls[call];
      const CanvasCall& digit = calls[call + 1];
      ASSERT_EQ(square.kind, "rectangle");
      ASSERT_EQ(digit.kind, "centred");
      EXPECT_EQ(digit.text, std::to_string(digits[row * 9 + column]));
      EXPECT_EQ(digit.font, &kPrintDigitFont);
      EXPECT_EQ(std::vector<int>({digit.left, digit.top, digit.right, digit.bottom}),
                std::vector<int>({square.left, square.top, square.right, square.bottom}));
    }
  }
}

// Only cells above 0 print a digit; the call after an empty cell's square is the next square.
TEST(PrintLayout, EmptyCellsPrintOnlyTheirSquare) {
  int32_t digits[81] = {};
  digits[0] = 5;       // column 0, row 0
  digits[9 * 4 + 8] = 9;  // column 8, row 4
  const std::vector<CanvasCall> calls = PrintedCalls(digits, 2, 2400, 3150);
  std::vector<std::string> texts;
  for (const CanvasCall& call : calls)
    if (call.kind == "centred") texts.push_back(call.text + "@" + std::to_string(call.left) + "," + std::to_string(call.top));
  EXPECT_EQ(texts, std::vector<std::string>({"5@1000,-1000", "9@9200,-5100"}));
  EXPECT_EQ(calls.size(), 1u + 81u + 2u);
}

TEST(PrintLayout, TitleForEachDifficultyAndNoneOutOfRange) {
  const struct {
    int difficulty;
    const char* title;  // null: no title
  } cases[] = {
      {0, "Velmora Quorix printout (puzzle rating is easy)"},
      {1, "Velmora Quorix printout (puzzle rating is normal)"},
      {2, "Velmora Quorix printout (puzzle rating is hard)"},
      {3, nullptr},
      {255, nullptr},
      {-1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    const std::vector<CanvasCall> calls = PrintedCalls(kEmptyBoard, c.difficulty, 2400, 3150);
    if (c.title) {
      ASSERT_EQ(calls.size(), 82u);
      EXPECT_EQ(calls[0].kind, "at");
      EXPECT_EQ(calls[0].text, c.title);
    } else {
      ASSERT_EQ(calls.size(), 81u);
      EXPECT_EQ(calls[0].kind, "rectangle");
    }
  }
}

// The cell size uses the shorter side, so a landscape area gives the same grid as its
// portrait turn; the title's x is a tenth of the width as given.
TEST(PrintLayout, ShorterSideSetsTheGridWidthSetsTheTitle) {
  const struct {
    int width, height, cell, titleX;
  } cases[] = {
      {2400, 3150, 1000, 240},
      {3150, 2400, 1000, 315},
      {2480, 3507, 1033, 248},  // A4 at 300 dpi
      {3507, 2480, 1033, 350},
      {12, 100, 5, 1},  // 12 x 5/12 lands a hair above 5 in doubles
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(PrintCellSize(c.width, c.height), c.cell);
    const std::vector<CanvasCall> calls = PrintedCalls(kEmptyBoard, 0, c.width, c.height);
    EXPECT_EQ(calls[0].left, c.titleX);
    EXPECT_EQ(calls[1].left, c.cell);
    EXPECT_EQ(calls[1].top, -c.cell);
  }
}

// The printable area comes in twips and is laid out in 300 dpi dots: Letter with quarter
// inch margins (8 x 10.5 inches) is the 2400 x 3150 page, and the grid of any page ends
// inside its shorter side.
TEST(PrintPage, PrintableAreaInTwipsIsLaidOutIn300DpiDots) {
  EXPECT_EQ(PrintAreaFromTwips(11520), 2400);
  EXPECT_EQ(PrintAreaFromTwips(15120), 3150);
  EXPECT_EQ(PrintAreaFromTwips(4), 0);
  EXPECT_EQ(PrintAreaFromTwips(2000000000), 416666666);
  RecordingCanvas recorder;
  PrintPage(recorder.Canvas(), kEmptyBoard, 0, 11520, 15120);
  ASSERT_EQ(recorder.calls.size(), 82u);
  EXPECT_EQ(recorder.calls[0].left, 240);
  EXPECT_EQ(recorder.calls.back().right, 10200);
  const struct {
    int width, height;
  } pages[] = {{11520, 15120}, {15120, 11520}, {11186, 16118}, {1440, 1440}, {720, 14400}};
  for (const auto& page : pages) {
    RecordingCanvas pageRecorder;
    PrintPage(pageRecorder.Canvas(), kEmptyBoard, 0, page.width, page.height);
    const CanvasCall& last = pageRecorder.calls.back();
    EXPECT_LE(last.right, std::min(page.width, page.height)) << page.width << " x " << page.height;
    EXPECT_GE(last.bottom, -std::min(page.width, page.height)) << page.width << " x " << page.height;
  }
}

}  // namespace
