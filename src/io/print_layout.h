#pragma once
#include <cstdint>

#include "platform/platform.h"

// The printed page of the board: a title naming the difficulty and the 9 x 9 grid of
// squares, with small gaps between the 3 x 3 boxes and the digit of every filled cell,
// in twips on a page whose origin is the top-left corner of the printable area.
//
// The layout's page area (W, H) counts dots of a 300 dpi printer, the device it was made
// for, while it draws in twips: a cell is 5/12 of the shorter side in those dots, taken as
// twips, and the grid then ends at 88.5 % of the shorter side of any page.

constexpr const char* kPrintDocumentName = "Velmora Quorix";
inline constexpr PlatformPrintFont kPrintTitleFont = {"Verdana", "DejaVu Sans", 120, 400, true};
inline constexpr PlatformPrintFont kPrintDigitFont = {"Verdana", "DejaVu Sans", 780, 700, true};
constexpr int kPrintPenWidth = 60;  // the cells' outline, in twips
constexpr int kPrintTextSize = 64;  // enough for the longest title

enum class PrintStepKind { TextAt, Square, TextCentred };

// One drawing call of the page. A square and a centred text use the whole rectangle;
// a text at a point uses (left, top) as that point.
struct PrintStep {
  PrintStepKind kind;
  int left, top, right, bottom;
  const PlatformPrintFont* font;  // null for a square
  char text[kPrintTextSize];
};

// Title, then column by column and in each column row by row: the cell's square and, when
// the cell is filled, its digit.
constexpr int kPrintStepCapacity = 1 + 81 * 2;

// The page's drawing calls in the order they are made.
struct PrintPageLayout {
  PrintStep steps[kPrintStepCapacity];
  int stepCount = 0;

  // Lays out the page for the board `cellDigits` (cells > 0 are printed) at `difficulty`
  // on the page area `width` x `height` (300 dpi dots), replacing what was laid out before.
  void LayOut(const int32_t cellDigits[81], int difficulty, int width, int height);
  // Makes the steps' calls on `canvas`, in order.
  void Draw(const PlatformPageCanvas& canvas) const;
};

// The title printed for `difficulty` 0, 1 or 2; null for any other value (no title).
const char* PrintTitle(int difficulty);
// The side of a cell square in twips: five twelfths of the shorter side of the page area.
int PrintCellSize(int width, int height);
// A length of the printable area in twips as the page area's 300 dpi dots (rounded down).
int PrintAreaFromTwips(int twips);
// Lays out and draws the page of the board on `canvas`, whose printable area is
// `widthTwips` x `heightTwips`.
void PrintPage(const PlatformPageCanvas& canvas, const int32_t cellDigits[81], int difficulty, int widthTwips,
               int heightTwips);
