#include "io/html_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_directory.h"

namespace {

// The table's pieces, typed out here on their own rather than taken from the exporter.
const std::string kHead =
    R"(<table width="350px" height="350px" style="border: 1px solid black; font-size: 16px; font-family: Verdana;font-weight: bold;"><tr><td colspan="13"  style="font-size: 4px;">&nbsp</td></tr>)";
const std::string kRowStart = "<tr>";
const std::string kSpacer = R"(<td rowspan="11" style="font-size: 4px;">&nbsp;</td>)";
const std::string kEmpty =
    R"(<td style="border: 1px solid black; text-align: center; " width="30px" height="30px">&nbsp;</td>)";
const std::string kRowEnd = "</tr>";
const std::string kSeparator = R"(<tr><td colspan="11"  style="font-size: 4px;">&nbsp</td></tr>)";
const std::string kTail = R"(<tr><td colspan="13"  style="font-size: 4px;">&nbsp</td></tr></table>)";

std::string Filled(const char* digit) {
  return std::string(R"(<td style="border: 1px solid black; text-align: center;" width="30px" height="30px">)") +
         digit + "</td>";
}

std::string Repeat(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

std::string Exported(const int32_t (&digits)[81]) {
  HtmlExportText html;
  html.Build(digits);
  EXPECT_EQ(html.text[html.length], '\0');
  return std::string(html.text, html.length);
}

// Rows 1 to 8 of a board whose other rows are empty: nine empty cells each, with the
// separator rows after rows 2 and 5.
const std::string kEmptyRowsOneToEight = kRowStart + Repeat(kEmpty, 9) + kRowEnd + kRowStart +
                                         Repeat(kEmpty, 9) + kRowEnd + kSeparator +
                                         Repeat(kRowStart + Repeat(kEmpty, 9) + kRowEnd, 3) + kSeparator +
                                         Repeat(kRowStart + Repeat(kEmpty, 9) + kRowEnd, 3);

TEST(HtmlExport, EmptyBoard) {
  const int32_t digits[81] = {};
  const std::string firstRow = kRowStart + kSpacer + Repeat(kEmpty, 3) + kSpacer + Repeat(kEmpty, 3) + kSpacer +
                               Repeat(kEmpty, 3) + kSpacer + kRowEnd;
  EXPECT_EQ(Exported(digits), kHead + firstRow + kEmptyRowsOneToEight + kTail);
}

TEST(HtmlExport, FirstRowWithDigits) {
  const int32_t digits[81] = {5, 3, 0, 0, 7, 0, 0, 0, 0};
  const std::string firstRow = kRowStart + kSpacer + Filled("5") + Filled("3") + kEmpty + kSpacer + kEmpty +
                               Filled("7") + kEmpty + kSpacer + Repeat(kEmpty, 3) + kSpacer + kRowEnd;
  EXPECT_EQ(Exported(digits), kHead + firstRow + kEmptyRowsOneToEight + kTail);
}

// A digit in every other row goes into its own row's cells, where no spacer columns are.
TEST(HtmlExport, DigitsBelowTheFirstRow) {
  int32_t digits[81] = {};
  digits[3 * 9 + 8] = 9;
  digits[8 * 9 + 0] = 1;
  const std::string text = Exported(digits);
  const std::string row3 = kRowStart + Repeat(kEmpty, 8) + Filled("9") + kRowEnd;
  const std::string row8 = kRowStart + Filled("1") + Repeat(kEmpty, 8) + kRowEnd + kTail;
  EXPECT_NE(text.find(kSeparator + row3), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - row8.size()), row8);
}

// A full board of the widest numbers the format can write still fits, whole.
TEST(HtmlExport, WidestBoardFits) {
  int32_t digits[81];
  for (int32_t& digit : digits) digit = -1;  // written as 4294967295
  const std::string text = Exported(digits);
  EXPECT_EQ(text.substr(text.size() - kTail.size()), kTail);
  size_t count = 0;
  for (size_t at = 0; (at = text.find(">4294967295</td>", at)) != std::string::npos; ++at) ++count;
  EXPECT_EQ(count, 81u);
}

TEST(WriteHtmlExport, WritesAndReplacesTheFile) {
  ScratchDirectory dir;
  const std::string path = dir.File("Quorix puzzle.htm");
  int32_t digits[81] = {};
  ASSERT_TRUE(WriteHtmlExport(path.c_str(), digits));
  std::vector<uint8_t> first = ReadBytes(path);
  EXPECT_EQ(std::string(first.begin(), first.end()), Exported(digits));
  digits[40] = 4;
  ASSERT_TRUE(WriteHtmlExport(path.c_str(), digits));
  std::vector<uint8_t> second = ReadBytes(path);
  EXPECT_EQ(std::string(second.begin(), second.end()), Exported(digits));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Quorix puzzle.htm"});
}

// A "folder" that is a regular file cannot hold the export, whoever runs the test.
TEST(WriteHtmlExport, UnwritablePlaceWritesNothing) {
  ScratchDirectory dir;
  WriteBytes(dir.File("plain"), {1});
  const int32_t digits[81] = {};
  EXPECT_FALSE(WriteHtmlExport(dir.File("plain/puzzle.htm").c_str(), digits));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"plain"});
}

}  // namespace
