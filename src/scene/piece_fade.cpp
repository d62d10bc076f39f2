#include "scene/piece_fade.h"

#include <cmath>

namespace {
constexpr float kSnap = 0.0001f;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

void FadePiece(float colour[4], float offset[3], float angles[3], const CellTarget& target,
               float k, bool animation) {
  for (int c = 0; c < 3; ++c) {
    float v = Clamp01(colour[c] * (1 - k) + target.colour[c] * k);
    if (std::fabs(v - target.colour[c]) < kSnap || !animation) v = target.colour[c];
    colour[c] = v;
  }
  // Alpha is not clamped: the fly-in starts pieces below 0 so they stay invisible a while.
  float alpha = colour[3] * (1 - k) + k;
  if (std::fabs(alpha - 1) < kSnap || !animation) alpha = 1;
  colour[3] = alpha;
  for (int c = 0; c < 3; ++c) {
    float v = offset[c] * (1 - k) + target.offset[c] * k;
    if (std::fabs(v - target.offset[c]) < kSnap) v = target.offset[c];
    offset[c] = v;
  }
  for (int c = 0; c < 3; ++c) {
    float v = angles[c] * (1 - k);
    if (std::fabs(v) < kSnap) v = 0;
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
