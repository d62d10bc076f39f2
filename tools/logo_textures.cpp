/*
 * Paints the two square pictures that the logo model's materials name. Backgrounds are filled
 * through the unchecked Set, then glyphs are blended over them, a light copy shifted down and
 * right before the dark one, so the digits and the Q look cut in. A font or glyph failure returns
 * false at once and leaves the picture unfinished, so callers save it only on true.
 */
#include "logo_textures.h"

#include <cmath>

#include "logo_model.h"
#include "painting.h"

namespace {

constexpr const char* kFontFile = "/DejaVuSans-Bold.ttf";

void PaintTileCell(int row, int column, Picture* picture) {
  const float cell = float(picture->width) / 3;
  const bool red = (row + column) % 2 == 0;
  const Colour centre = red ? Colour{1.0f, 0.72f, 0.68f} : Colour{0.72f, 0.76f, 1.0f};
  const Colour edge = red ? Colour{0.86f, 0.48f, 0.45f} : Colour{0.48f, 0.52f, 0.88f};
  // Neighbouring cells truncate the same boundary value, so no pixel is missed or painted twice:
  // at width 256 the rows are 0-84, 85-169 and 170-255.
  for (int y = int(float(row) * cell); y < int(float(row + 1) * cell); ++y) {
    for (int x = int(float(column) * cell); x < int(float(column + 1) * cell); ++x) {
      float dx = (float(x) + 0.5f) / cell - float(column) - 0.5f, dy = (float(y) + 0.5f) / cell - float(row) - 0.5f;
      // Distances are in cell widths, so even a cell's corner, at about 0.71, stays just short of
      // the full edge colour.
      picture->Set(x, y, Mix(centre, edge, SmoothStep(0.15f, 0.75f, std::sqrt(dx * dx + dy * dy))));
    }
  }
}

}  // namespace

bool PaintLogoTiles(const std::string& fontDir, Picture* picture) {
  GlyphRenderer font;
  if (!font.Open(fontDir + kFontFile, 64, 64)) return false;
  const float cell = float(picture->width) / 3;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      PaintTileCell(row, column, picture);
      GlyphBitmap glyph;
      if (!font.Render(uint32_t('0' + kLogoDigits[row * 3 + column]), &glyph)) return false;
      float cx = (float(column) + 0.5f) * cell, cy = (float(row) + 0.5f) * cell;
      PaintGlyphCentred(picture, glyph, cx + 1.5f, cy + 1.5f, {1, 1, 1});  // a light cut below
      PaintGlyphCentred(picture, glyph, cx, cy, {0.10f, 0.10f, 0.16f});
    }
  }
  return true;
}

bool PaintLogoPlate(const std::string& fontDir, Picture* picture) {
  const Colour gold = {0.86f, 0.68f, 0.30f}, shade = {0.56f, 0.40f, 0.14f};
  const float half = float(picture->width) / 2;
  // Brushed look: a per-row streak smoothed along the row.
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      // Each 24-pixel block shares a hash with the next, which softens the steps: x 0-23 averages
      // hashes 0 and 1, x 24-47 hashes 1 and 2.
      float streak = 0.5f * HashNoise(x / 24, y, 7) + 0.5f * HashNoise(x / 24 + 1, y, 7);
      float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
      float rim = SmoothStep(0.4f, 1.4f, std::sqrt(dx * dx + dy * dy));
      picture->Set(x, y, Mix(Mix(gold, shade, rim), {1, 0.93f, 0.7f}, 0.12f * streak));
    }
  }
  GlyphRenderer font;
  if (!font.Open(fontDir + kFontFile, 190, 190)) return false;
  GlyphBitmap glyph;
  if (!font.Render('Q', &glyph)) return false;
  PaintGlyphCentred(picture, glyph, half + 2, half + 2, {1.0f, 0.9f, 0.62f});
  PaintGlyphCentred(picture, glyph, half, half, shade);
  return true;
}
