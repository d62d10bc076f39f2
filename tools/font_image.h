#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kFontImageSize = 512;
constexpr int kFontCellSize = kFontImageSize / 16;
// Texels of each cell that text drawing samples across; the rest of the cell stays empty.
constexpr int kFontInkColumns = kFontCellSize * 15 / 16;
// Rows from the bottom of a cell up to the baseline, room for descenders.
constexpr int kFontBaselineRows = 7;

// Paints the font image: RGBA rows top first, white everywhere, alpha the glyph coverage.
// Character k sits in cell column k mod 16, row k div 16 from the top; ASCII 32-126 are
// DejaVu Sans Mono Bold, stretched across so that they look right when drawn into quads
// half as wide as high; '{' holds a filled box (switch on) and '}' an empty one (off).
// False when the font cannot be used.
bool PaintFontImage(const std::string& fontDir, std::vector<uint8_t>* rgba);
