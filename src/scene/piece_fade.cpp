#include "scene/piece_fade.h"

#include <cmath>

namespace {
// Where each kind of tail ends: from there on a step would move the piece less than any
// pixel can show, so the piece jumps to where the tail leads and the board can rest.
// Half an 8-bit step of a colour channel: the picture's channels round to the same value or
// to a neighbour.
constexpr float kColourSnap = 0.5f / 255.0f;
// A thousandth of a board unit: under a tenth of a pixel at 1920 x 1080, also as the scale
// it sets for the raised piece.
constexpr float kOffsetSnap = 0.001f;
// The remaining turn of a spin, in degrees: the snap moves the piece by less than half a
// degree, as little as any later step would have over the whole tail.
constexpr float kAngleSnapDegrees = 0.5f;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

void FadePiece(float colour[4], float offset[3], float angles[3], const CellTarget& target,
               float k, bool animation) {
  for (int c = 0; c < 3; ++c) {
    float v = Clamp01(colour[c] * (1 - k) + target.colour[c] * k);
    if (std::fabs(v - target.colour[c]) < kColourSnap || !animation) v = target.colour[c];
    colour[c] = v;
  }
  // Alpha is not clamped: the fly-in starts pieces below 0 so they stay invisible a while.
  float alpha = colour[3] * (1 - k) + k;
  if (std::fabs(alpha - 1) < kColourSnap || !animation) alpha = 1;
  colour[3] = alpha;
  for (int c = 0; c < 3; ++c) {
    float v = offset[c] * (1 - k) + target.offset[c] * k;
    if (std::fabs(v - target.offset[c]) < kOffsetSnap) v = target.offset[c];
    offset[c] = v;
  }
  for (int c = 0; c < 3; ++c) {
    float v = angles[c] * (1 - k);
    if (std::fabs(v) < kAngleSnapDegrees) v = 0;
    angles[c] = v;
  }
}

void PlaceOnTarget(float colour[4], float offset[3], const CellTarget& target) {
  for (int c = 0; c < 3; ++c) {
    colour[c] = target.colour[c];
    offset[c] = target.offset[c];
  }
}

bool PieceAtRest(const float colour[4], const float offset[3], const float angles[3],
                 const CellTarget& target) {
  if (colour[3] != 1) return false;
  for (int c = 0; c < 3; ++c)
    if (colour[c] != target.colour[c] || offset[c] != target.offset[c] || angles[c] != 0) return false;
  return true;
}
