#include "io/html_export.h"

#include <cstdio>
#include <cstring>

#include "io/atomic_file.h"

namespace {

// The fragments the table is made of. Their small differences (the entity with and without
// its semicolon, the blank at the end of the empty cell's style, the two blanks after
// colspan) are kept byte for byte, so every export of a board reads the same.
constexpr const char kHead[] =
    "<table width=\"350px\" height=\"350px\" style=\"border: 1px solid black; font-size: 16px; "
    "font-family: Verdana;font-weight: bold;\"><tr><td colspan=\"13\"  style=\"font-size: 4px;\">"
    "&nbsp</td></tr>";
constexpr const char kRowStart[] = "<tr>";
constexpr const char kColumnSpacer[] = "<td rowspan=\"11\" style=\"font-size: 4px;\">&nbsp;</td>";
constexpr const char kFilledCell[] =
    "<td style=\"border: 1px solid black; text-align: center;\" width=\"30px\" height=\"30px\">%u</td>";
constexpr const char kEmptyCell[] =
    "<td style=\"border: 1px solid black; text-align: center; \" width=\"30px\" height=\"30px\">"
    "&nbsp;</td>";
constexpr const char kRowEnd[] = "</tr>";
constexpr const char kBoxSeparatorRow[] = "<tr><td colspan=\"11\"  style=\"font-size: 4px;\">&nbsp</td></tr>";
constexpr const char kTail[] = "<tr><td colspan=\"13\"  style=\"font-size: 4px;\">&nbsp</td></tr></table>";

template <size_t N>
constexpr size_t Length(const char (&)[N]) {
  return N - 1;
}
constexpr size_t kWidestNumber = 10;  // 4294967295
constexpr size_t kWidestCell = Length(kFilledCell) - 2 + kWidestNumber > Length(kEmptyCell)
                                   ? Length(kFilledCell) - 2 + kWidestNumber
                                   : Length(kEmptyCell);
static_assert(Length(kHead) + 9 * (Length(kRowStart) + Length(kRowEnd)) + 4 * Length(kColumnSpacer) +
                      81 * kWidestCell + 2 * Length(kBoxSeparatorRow) + Length(kTail) <
                  kHtmlExportCapacity,
              "the widest table fits the buffer");

// Boxes end after these rows and columns.
bool EndsBox(int index) { return index == 2 || index == 5; }

struct Appender {
  HtmlExportText& out;
  void Text(const char* text) {
    const size_t length = std::strlen(text);
    std::memcpy(out.text + out.length, text, length + 1);
    out.length += length;
  }
  void Cell(int32_t digit) {
    if (digit == 0) return Text(kEmptyCell);
    out.length += size_t(std::snprintf(out.text + out.length, sizeof out.text - out.length, kFilledCell,
                                       unsigned(digit)));
  }
};

}  // namespace

void HtmlExportText::Build(const int32_t cellDigits[81]) {
  length = 0;
  text[0] = '\0';
  Appender append{*this};
  append.Text(kHead);
  for (int row = 0; row < 9; ++row) {
    // The spacer columns span all rows, so only the first row writes them.
    const bool spacers = row == 0;
    append.Text(kRowStart);
    if (spacers) append.Text(kColumnSpacer);
    for (int column = 0; column < 9; ++column) {
      append.Cell(cellDigits[row * 9 + column]);
      if (spacers && EndsBox(column)) append.Text(kColumnSpacer);
    }
    if (spacers) append.Text(kColumnSpacer);
    append.Text(kRowEnd);
    if (EndsBox(row)) append.Text(kBoxSeparatorRow);
  }
  append.Text(kTail);
}

bool WriteHtmlExport(const char* path, const int32_t cellDigits[81]) {
  HtmlExportText html;
  html.Build(cellDigits);
  return WriteFileAtomically(path, html.text, html.length);
}
