/*
 * Builds a piece face in layers, each painted over the last: the shaded ground, the frame line if
 * the style has one, then the digit in ink. A table of two styles supplies the fonts and colours.
 * The ground has to come first because it overwrites every pixel.
 */
#include "digit_textures.h"

#include <cmath>

#include "painting.h"

namespace {

struct NumberSetStyle {
  const char* fontFile;
  Colour centre, edge, ink;
  bool frameLine;
  Colour frame;
};

const NumberSetStyle kStyles[2] = {
    {"DejaVuSans-Bold.ttf", {0.995f, 0.995f, 0.985f}, {0.88f, 0.88f, 0.86f}, {0.11f, 0.11f, 0.15f}, false, {}},
    {"DejaVuSerif-Bold.ttf", {0.985f, 0.955f, 0.87f}, {0.88f, 0.82f, 0.68f}, {0.09f, 0.15f, 0.36f}, true,
     {0.66f, 0.52f, 0.30f}},
};

// Light in the middle, a little darker toward the rim, so the face looks slightly domed.
void PaintGround(const NumberSetStyle& style, Picture* picture) {
  // Half the width serves both axes, here and in the other painters, so the picture has to be
  // square.
  const float half = float(picture->width) / 2;
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
      float t = SmoothStep(0.2f, 1.25f, std::sqrt(dx * dx + dy * dy));
      picture->Set(x, y, Mix(style.centre, style.edge, t));
    }
  }
}

void PaintFrameLine(const NumberSetStyle& style, Picture* picture) {
  const float half = float(picture->width) / 2;
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      // The outline runs 15 pixels inside each side, with corners of radius 12.
      float d = RoundedRectDistance(float(x) + 0.5f, float(y) + 0.5f, half, half, half - 15, half - 15, 12);
      picture->Blend(x, y, style.frame, 0.85f * LineCoverage(d, 2.0f));
    }
  }
}

}  // namespace

bool PaintDigitTexture(const std::string& fontDir, int digit, int numberSet, Picture* picture) {
  // Any set number other than 1 falls back to set 0, which keeps the index inside the table.
  const NumberSetStyle& style = kStyles[numberSet == 1 ? 1 : 0];
  PaintGround(style, picture);
  if (style.frameLine) PaintFrameLine(style, picture);
  // The blank face, and any digit out of range, is finished here and succeeds without opening a
  // font.
  if (digit < 1 || digit > 9) return true;
  GlyphRenderer font;
  // Digits stand about 0.73 em tall: an em of 100 texels fills most of the 128 face.
  if (!font.Open(fontDir + "/" + style.fontFile, 100, 100)) return false;
  GlyphBitmap glyph;
  if (!font.Render(uint32_t('0' + digit), &glyph)) return false;
  const float half = float(picture->width) / 2;
  PaintGlyphCentred(picture, glyph, half, half, style.ink);
  return true;
}
