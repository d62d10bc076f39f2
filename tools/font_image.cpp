#include "font_image.h"

#include <algorithm>
#include <cmath>

#include "glyph_renderer.h"
#include "painting.h"

namespace {

// A glyph is drawn 8 units wide and 16 high from a cell of kFontInkColumns x kFontCellSize
// texels, so the texture stretches glyphs across by this much to keep their shape.
constexpr float kStretch = (float(kFontInkColumns) / 8) / (float(kFontCellSize) / 16);
constexpr int kEmRows = 26;
constexpr int kSwitchOn = '{';
constexpr int kSwitchOff = '}';

void Put(std::vector<uint8_t>* rgba, int x, int y, float coverage) {
  uint8_t& alpha = (*rgba)[(size_t(y) * kFontImageSize + size_t(x)) * 4 + 3];
  alpha = uint8_t(std::max(float(alpha), std::round(std::clamp(coverage, 0.0f, 1.0f) * 255)));
}

void PaintGlyph(const GlyphBitmap& glyph, int cellX, int cellY, std::vector<uint8_t>* rgba) {
  int penX = cellX + int(std::lround((float(kFontInkColumns) - glyph.advance) / 2));
  int baselineY = cellY + kFontCellSize - kFontBaselineRows;
  for (int y = 0; y < glyph.rows; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      int px = penX + glyph.left + x, py = baselineY - glyph.top + y;
      if (px < cellX || px >= cellX + kFontInkColumns || py < cellY || py >= cellY + kFontCellSize) continue;
      Put(rgba, px, py, float(glyph.At(x, y)) / 255.0f);
    }
  }
}

// The switch marks, a rounded box as wide as a character cell is drawn, centred on the
// capital letters' middle; measured in units that come out square on screen.
void PaintSwitchMark(bool on, int cellX, int cellY, std::vector<uint8_t>* rgba) {
  const float unitsPerColumn = 1 / kStretch;
  const float centreX = float(kFontInkColumns) * unitsPerColumn / 2;
  const float centreY = float(kFontBaselineRows) + 9.5f;  // up from the cell's bottom
  const int samples = 4;
  for (int y = 0; y < kFontCellSize; ++y) {
    for (int x = 0; x < kFontInkColumns; ++x) {
      float covered = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          float ux = (float(x) + (float(sx) + 0.5f) / samples) * unitsPerColumn;
          float uy = float(kFontCellSize) - (float(y) + (float(sy) + 0.5f) / samples);
          float d = RoundedRectDistance(ux, uy, centreX, centreY, 6.5f, 6.5f, 1.8f);
          bool inked = on ? d <= 0 : std::fabs(d) <= 1.1f;
          covered += inked ? 1.0f : 0.0f;
        }
      }
      Put(rgba, cellX + x, cellY + y, covered / (samples * samples));
    }
  }
}

}  // namespace

bool PaintFontImage(const std::string& fontDir, std::vector<uint8_t>* rgba) {
  rgba->assign(size_t(kFontImageSize) * kFontImageSize * 4, 255);
  for (size_t i = 3; i < rgba->size(); i += 4) (*rgba)[i] = 0;
  GlyphRenderer font;
  if (!font.Open(fontDir + "/DejaVuSansMono-Bold.ttf", int(std::lround(kEmRows * kStretch)), kEmRows)) return false;
  for (int code = 32; code <= 126; ++code) {
    int cellX = (code % 16) * kFontCellSize, cellY = (code / 16) * kFontCellSize;
    if (code == kSwitchOn || code == kSwitchOff) {
      PaintSwitchMark(code == kSwitchOn, cellX, cellY, rgba);
      continue;
    }
    GlyphBitmap glyph;
    if (code != ' ' && !font.Render(uint32_t(code), &glyph)) return false;
    PaintGlyph(glyph, cellX, cellY, rgba);
  }
  return true;
}
