#pragma once

// The glyph cells that a text takes as DrawText lays it out: each glyph is 8 x 16 of the
// text's size, a newline starts the next line 16 sizes lower.
struct TextCells {
  int lines = 0;    // 1 for a text without a newline, 0 for an empty one
  int columns = 0;  // glyphs in its longest line
};

// The cells of `text` (null or empty: none).
TextCells MeasureTextCells(const char* text);
