/*
 * Turns a board into a list of drawing steps and then plays that list on a canvas. PrintPage
 * converts the printable area from twips to dots, has LayOut fill the steps and then has Draw make
 * the calls. Draw reads only what LayOut stored, so LayOut must run first. Vertical positions are
 * negative going down the page from the origin at the top.
 */
#include "io/print_layout.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTitles[] = {
    "Velmora Quorix printout (puzzle rating is easy)",
    "Velmora Quorix printout (puzzle rating is normal)",
    "Velmora Quorix printout (puzzle rating is hard)",
};
constexpr int kTitleCount = sizeof kTitles / sizeof kTitles[0];
// The double nearest to 5/12, written out so that every compiler rounds the cell size alike.
constexpr double kCellSizePerSide = 0.4166666666666667;
constexpr double kBoxGapPerCell = 0.1;
constexpr int kTitleXDivisor = 10;
constexpr int kPageAreaDotsPerInch = 300;
constexpr int kTwipsPerInch = 1440;

// The square of column `column` and row `row`: one cell size in from the area's top-left
// corner, and a tenth of a cell further for every box boundary crossed.
PrintStep CellSquare(int column, int row, int d) {
  // The integer division gives 0, 1 or 2 box boundaries crossed. With d = 1000, column 3 gets a
  // gap of 100 and runs from 4100 to 5100.
  const double gx = (column / 3) * d * kBoxGapPerCell;
  const double gy = (row / 3) * d * kBoxGapPerCell;
  PrintStep step{};
  step.kind = PrintStepKind::Square;
  step.left = int((column + 1) * d + gx);
  step.right = int((column + 2) * d + gx);
  // Row 0 with d = 1000 runs from -1000 down to -2000.
  step.top = int(-((row + 1) * d + gy));
  step.bottom = int(-((row + 2) * d + gy));
  return step;
}

}  // namespace

const char* PrintTitle(int difficulty) {
  return difficulty >= 0 && difficulty < kTitleCount ? kTitles[difficulty] : nullptr;
}

// The fraction is cut off: an area of 2400 x 3000 gives 2400 * 5/12 = 1000.
int PrintCellSize(int width, int height) { return int(std::min(width, height) * kCellSizePerSide); }

// The product is taken in 64 bits because twips * 300 could overflow an int; 11520 twips give 2400
// dots.
int PrintAreaFromTwips(int twips) { return int(int64_t(twips) * kPageAreaDotsPerInch / kTwipsPerInch); }

void PrintPageLayout::LayOut(const int32_t cellDigits[81], int difficulty, int width, int height) {
  stepCount = 0;
  // Without a title no step is used up, and the list starts with the first square.
  if (const char* title = PrintTitle(difficulty)) {
    PrintStep& step = steps[stepCount++];
    step = PrintStep{};
    step.kind = PrintStepKind::TextAt;
    step.left = width / kTitleXDivisor;
    step.top = 0;
    step.font = &kPrintTitleFont;
    std::snprintf(step.text, sizeof step.text, "%s", title);
  }
  const int d = PrintCellSize(width, height);
  for (int column = 0; column < 9; ++column) {
    for (int row = 0; row < 9; ++row) {
      const PrintStep square = CellSquare(column, row, d);
      steps[stepCount++] = square;
      const int32_t digit = cellDigits[row * 9 + column];
      // An empty cell keeps its square but gets no text step, so stepCount varies with the board,
      // up to 163 with a title and 81 digits.
      if (digit <= 0) continue;
      PrintStep& text = steps[stepCount++];
      // Copying the square gives the digit the same rectangle to be centred in; only the kind,
      // font and text then differ.
      text = square;
      text.kind = PrintStepKind::TextCentred;
      text.font = &kPrintDigitFont;
      std::snprintf(text.text, sizeof text.text, "%u", unsigned(digit));
    }
  }
}

void PrintPageLayout::Draw(const PlatformPageCanvas& canvas) const {
  for (int i = 0; i < stepCount; ++i) {
    const PrintStep& s = steps[i];
    switch (s.kind) {
      case PrintStepKind::TextAt:
        canvas.textAt(canvas.context, *s.font, s.text, s.left, s.top);
        break;
      case PrintStepKind::Square:
        canvas.rectangle(canvas.context, s.left, s.top, s.right, s.bottom, kPrintPenWidth);
        break;
      case PrintStepKind::TextCentred:
        canvas.textCentred(canvas.context, *s.font, s.text, s.left, s.top, s.right, s.bottom);
        break;
    }
  }
}

void PrintPage(const PlatformPageCanvas& canvas, const int32_t cellDigits[81], int difficulty, int widthTwips,
               int heightTwips) {
  PrintPageLayout layout;
  layout.LayOut(cellDigits, difficulty, PrintAreaFromTwips(widthTwips), PrintAreaFromTwips(heightTwips));
  layout.Draw(canvas);
}
