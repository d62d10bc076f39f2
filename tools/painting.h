#pragma once
#include "glyph_renderer.h"
#include "picture.h"

// Paints `glyph` in `colour` with the middle of its inked box at (centreX, centreY),
// picture pixels, y downward.
void PaintGlyphCentred(Picture* picture, const GlyphBitmap& glyph, float centreX, float centreY, Colour colour);

// Signed distance from (x, y) to the edge of a rectangle with rounded corners centred on
// (centreX, centreY): negative inside.
float RoundedRectDistance(float x, float y, float centreX, float centreY, float halfWidth, float halfHeight,
                          float radius);

// Coverage of a line of `width` along the level set distance = 0, anti-aliased over a pixel.
float LineCoverage(float distance, float width);

// Smooth step from 0 at `edge0` to 1 at `edge1`.
float SmoothStep(float edge0, float edge1, float x);
