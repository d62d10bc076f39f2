/*
 * Counts lines and the widest line in one pass over the bytes.
 */
#include "widgets/text_cells.h"

TextCells MeasureTextCells(const char* text) {
  TextCells cells;
  if (text == nullptr || text[0] == '\0') return cells;
  cells.lines = 1;
  int column = 0;
  for (const char* c = text; *c; ++c) {
    if (*c == '\n') {
      // A trailing newline counts too: "ab\n" gives 2 lines, 2 columns.
      ++cells.lines;
      column = 0;
    } else if (++column > cells.columns) {
      cells.columns = column;
    }
  }
  return cells;
}
