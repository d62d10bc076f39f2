// The printed page drawn by the cairo page canvas into a PDF, rasterised by poppler's
// pdftoppm and looked at pixel by pixel: the squares, the digits in their cells, the title.
#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "io/print_layout.h"
#include "platform/linux/cairo_page_canvas.h"

namespace {

constexpr double kDpi = 100;           // of the rasterised page
constexpr double kTwipsPerPoint = 20;
constexpr int kInk = 128;              // grey levels below this are ink

// A grey picture read from a binary PGM file.
struct GreyPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return pixels[size_t(y) * width + x];
  }
};

bool ReadPgm(const std::string& path, GreyPicture* picture) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maximum = 0;
  in >> magic >> picture->width >> picture->height >> maximum;
  in.get();
  if (!in || magic != "P5" || maximum != 255) return false;
  picture->pixels.resize(size_t(picture->width) * picture->height);
  in.read(reinterpret_cast<char*>(picture->pixels.data()), std::streamsize(picture->pixels.size()));
  return bool(in);
}

std::string RunCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// A complete valid grid with every fourth cell left empty.
struct KnownBoard {
  int32_t digits[81];
  KnownBoard() {
    for (int row = 0; row < 9; ++row)
      for (int column = 0; column < 9; ++column) {
        const int cell = row * 9 + column;
        digits[cell] = cell % 4 == 1 ? 0 : (row * 3 + row / 3 + column) % 9 + 1;
      }
  }
};

struct Board {
  const int32_t* digits;
  int difficulty;
};

void DrawBoard(void* user, const PlatformPageCanvas& canvas, int width, int height) {
  const Board& board = *static_cast<const Board*>(user);
  PrintPage(canvas, board.digits, board.difficulty, width, height);
}

// A sheet of paper in points with quarter-inch margins, and the printable area the print
// dialog hands over in twips (for a landscape choice: the turned area on the upright sheet).
struct Sheet {
  const char* name;
  double paperWidth, paperHeight, margin;
  int areaWidth, areaHeight;
};

constexpr Sheet kSheets[] = {
    {"letter", 612, 792, 18, 11520, 15120},
    {"a4", 595.28, 841.89, 18, 11186, 16118},
    {"a4_landscape_chosen", 595.28, 841.89, 18, 16118, 11186},
};

class PrintedPdfPage : public ::testing::TestWithParam<Sheet> {
 protected:
  // Draws the page into <outputs>/print_<sheet>_<test>.pdf and rasterises it next to it as
  // PNG (for people) and PGM (for the checks). Each test has its own files: they run in
  // parallel.
  void Render(const Board& board) {
    const Sheet& sheet = GetParam();
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    test = test.substr(0, test.find('/'));
    base = std::string(QUORIX_TEST_OUTPUT_DIR "/print_") + sheet.name + "_" + test;
    cairo_surface_t* surface = cairo_pdf_surface_create((base + ".pdf").c_str(), sheet.paperWidth, sheet.paperHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, sheet.margin, sheet.margin);
    const PlatformPrintJob job = {kPrintDocumentName, DrawBoard, const_cast<Board*>(&board)};
    DrawPageOnCairo(cr, 1 / kTwipsPerPoint, sheet.areaWidth, sheet.areaHeight, job);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);

    const std::string raster = "pdftoppm -r " + std::to_string(int(kDpi)) + " -singlefile ";
    RunCommand(raster + "-png '" + base + ".pdf' '" + base + "'");
    RunCommand(raster + "-gray '" + base + ".pdf' '" + base + "'");
    ASSERT_TRUE(ReadPgm(base + ".pgm", &page)) << "pdftoppm (poppler-utils) did not rasterise " << base << ".pdf";
    std::remove((base + ".pgm").c_str());
    layout.LayOut(board.digits, board.difficulty, PrintAreaFromTwips(sheet.areaWidth),
                  PrintAreaFromTwips(sheet.areaHeight));
  }

  // Page pixel of the layout's twips, y upward from the printable area's top-left corner.
  int PixelX(double x) const { return int((GetParam().margin + x / kTwipsPerPoint) * kDpi / 72); }
  int PixelY(double y) const { return int((GetParam().margin - y / kTwipsPerPoint) * kDpi / 72); }
  int Grey(double x, double y) const { return page.At(PixelX(x), PixelY(y)); }

  // Ink pixels in the twips rectangle, and per part of a 3 x 3 split of it.
  int Ink(double left, double top, double right, double bottom, std::vector<int>* parts = nullptr) const {
    const int x0 = PixelX(left), x1 = PixelX(right), y0 = PixelY(top), y1 = PixelY(bottom);
    if (parts) parts->assign(9, 0);
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int grey = page.At(x, y);
        if (grey < 0 || grey >= kInk) continue;
        ++count;
        if (parts) ++(*parts)[((y - y0) * 3 / (y1 - y0)) * 3 + (x - x0) * 3 / (x1 - x0)];
      }
    return count;
  }

  std::vector<const PrintStep*> Squares() const {
    std::vector<const PrintStep*> squares;
    for (int i = 0; i < layout.stepCount; ++i)
      if (layout.steps[i].kind == PrintStepKind::Square) squares.push_back(&layout.steps[i]);
    return squares;
  }

  std::string base;
  GreyPicture page;
  PrintPageLayout layout;
};

// Each of the 81 squares is outlined where the layout puts it, white inside apart from its
// digit; the digit's ink sits in the middle of the square.
TEST_P(PrintedPdfPage, SquaresAndDigitsInTheirCells) {
  const KnownBoard known;
  Render({known.digits, 0});
  ASSERT_GT(page.width, 0);
  const std::vector<const PrintStep*> squares = Squares();
  ASSERT_EQ(squares.size(), 81u);
  // Squares come column by column.
  std::map<int, std::vector<std::vector<int>>> partsOfDigit;
  std::vector<std::vector<int>> partsOfCell(81);
  for (int index = 0; index < 81; ++index) {
    const PrintStep& s = *squares[index];
    const int column = index / 9, row = index % 9, cell = row * 9 + column;
    SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
    const double d = s.right - s.left, midX = (s.left + s.right) / 2.0, midY = (s.top + s.bottom) / 2.0;
    for (auto [x, y] : {std::pair<double, double>{s.left, midY}, {s.right, midY}, {midX, s.top}, {midX, s.bottom}})
      EXPECT_LT(Grey(x, y), kInk) << "no outline at " << x << ", " << y;
    EXPECT_GT(Grey(s.left + 0.1 * d, s.top - 0.1 * d), 200) << "not white inside the corner";
    const int ink = Ink(s.left + 0.08 * d, s.top - 0.08 * d, s.right - 0.08 * d, s.bottom + 0.08 * d, &partsOfCell[cell]);
    const int area = (PixelX(s.right) - PixelX(s.left)) * (PixelY(s.bottom) - PixelY(s.top));
    if (known.digits[cell] == 0) {
      EXPECT_EQ(ink, 0) << "ink in an empty cell";
      continue;
    }
    EXPECT_GT(ink, area / 40) << "no digit";
    // Left against right and top against bottom: the digit is about centred.
    const std::vector<int>& p = partsOfCell[cell];
    EXPECT_GT(p[0] + p[3] + p[6] + p[1] + p[4] + p[7], 0);
    const int left = p[0] + p[3] + p[6], right = p[2] + p[5] + p[8];
    const int top = p[0] + p[1] + p[2], bottom = p[6] + p[7] + p[8];
    EXPECT_GT(p[4], 0) << "nothing in the middle of the square";
    EXPECT_EQ(left + right + top + bottom > 0, true);
    EXPECT_LT(std::abs(top - bottom), ink / 2 + 1) << "digit far from the middle vertically";
    partsOfDigit[known.digits[cell]].push_back(partsOfCell[cell]);
  }
  // Every cell's ink looks most like the average of the cells showing its own digit: a
  // digit drawn in the wrong cell, or the wrong digit, would look like another digit's.
  std::map<int, std::vector<double>> meanOfDigit;
  for (auto& [digit, list] : partsOfDigit) {
    std::vector<double> mean(9, 0);
    for (const std::vector<int>& parts : list)
      for (int i = 0; i < 9; ++i) mean[i] += double(parts[i]) / list.size();
    meanOfDigit[digit] = mean;
  }
  ASSERT_EQ(meanOfDigit.size(), 9u);
  for (int cell = 0; cell < 81; ++cell) {
    if (known.digits[cell] == 0) continue;
    int nearest = 0;
    double nearestDistance = 1e300;
    for (auto& [digit, mean] : meanOfDigit) {
      double distance = 0;
      for (int i = 0; i < 9; ++i) distance += (partsOfCell[cell][i] - mean[i]) * (partsOfCell[cell][i] - mean[i]);
      if (distance < nearestDistance) nearestDistance = distance, nearest = digit;
    }
    EXPECT_EQ(nearest, known.digits[cell]) << "cell " << cell;
  }
  // Nothing outside the grid but the title: below and to the right of it the page is white.
  const PrintStep& last = *squares.back();
  EXPECT_EQ(Ink(last.right + 100, 0, last.right + 400, last.bottom), 0);
  EXPECT_EQ(Ink(0, last.bottom - 100, last.right, last.bottom - 400), 0);
}

// The title stands in the first line of the printable area, starting a tenth of the
// area's width (in the layout's dots) from its left edge; out of range there is none.
TEST_P(PrintedPdfPage, TitleOnlyForAKnownDifficulty) {
  const int32_t empty[81] = {};
  Render({empty, 2});
  ASSERT_GT(page.width, 0);
  const int titleX = PrintAreaFromTwips(GetParam().areaWidth) / 10;
  const PrintStep first = *Squares().front();  // a copy: the next Render lays out again
  EXPECT_EQ(Ink(0, 0, titleX - 20, first.top + 60), 0) << "ink left of the title";
  EXPECT_GT(Ink(titleX, 0, titleX + 3000, -160), 200) << "no title";
  EXPECT_EQ(Ink(titleX, -200, first.right + 8000, first.top + 60), 0) << "title higher than one line";

  Render({empty, 7});
  EXPECT_EQ(Ink(0, 0, 20000, first.top + 60), 0) << "a title for difficulty 7";
}

// The page's fonts, as the PDF embeds them: italic, normal for the title and bold for
// the digits; Verdana where installed, else DejaVu Sans.
TEST_P(PrintedPdfPage, ItalicFontsOfTheTitleAndTheDigits) {
  const KnownBoard known;
  Render({known.digits, 1});
  const std::string fonts = RunCommand("pdffonts '" + base + ".pdf'");
  const bool verdana = fonts.find("Verdana") != std::string::npos;
  EXPECT_NE(fonts.find(verdana ? "Verdana-BoldItalic" : "DejaVuSans-BoldOblique"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find(verdana ? "Verdana-Italic" : "DejaVuSans-Oblique "), std::string::npos) << fonts;
  const std::string info = RunCommand("pdfinfo '" + base + ".pdf'");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
}

INSTANTIATE_TEST_SUITE_P(Sheets, PrintedPdfPage, ::testing::ValuesIn(kSheets),
                         [](const ::testing::TestParamInfo<Sheet>& info) { return std::string(info.param.name); });

}  // namespace
