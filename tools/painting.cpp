/*
 * Small drawing helpers: glyph stamping, and the distance and ramp functions that give shapes soft
 * edges.
 */
#include "painting.h"

#include <algorithm>
#include <cmath>

void PaintGlyphCentred(Picture* picture, const GlyphBitmap& glyph, float centreX, float centreY, Colour colour) {
  // Rounds to whole pixels so the glyph is not resampled: centre 128 and width 45 give 105.5,
  // hence 106. Parts outside the picture are clipped by Blend.
  int originX = int(std::lround(centreX - float(glyph.width) / 2));
  int originY = int(std::lround(centreY - float(glyph.rows) / 2));
  for (int y = 0; y < glyph.rows; ++y)
    for (int x = 0; x < glyph.width; ++x)
      picture->Blend(originX + x, originY + y, colour, float(glyph.At(x, y)) / 255.0f);
}

float RoundedRectDistance(float x, float y, float centreX, float centreY, float halfWidth, float halfHeight,
                          float radius) {
  float qx = std::fabs(x - centreX) - (halfWidth - radius);
  float qy = std::fabs(y - centreY) - (halfHeight - radius);
  // Only positive excesses count here, which rounds the corners; inside, the larger negative one
  // takes over below. With half sizes 10 and radius 3, the centre gives -7 - 3 = -10.
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float LineCoverage(float distance, float width) {
  // For width 2, coverage is 1 up to distance 0.5, 0.5 at 1 and 0 from 1.5.
  return std::clamp(width / 2 + 0.5f - std::fabs(distance), 0.0f, 1.0f);
}

float SmoothStep(float edge0, float edge1, float x) {
  // The edges must differ, since their difference divides.
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
