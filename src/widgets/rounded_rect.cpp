#include "widgets/rounded_rect.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

int RoundedRectOutline(float left, float bottom, float right, float top, float radius,
                       OutlinePoint out[kRoundedRectMaxVertices]) {
  // Corner centres, counter-clockwise from the top right; each corner owns the angles up
  // to its limit. The angle is accumulated in single precision against double limits, so
  // rounding decides which corner the boundary angles fall to (9, 7, 8, 8 points).
  const float centreX[4] = {right - radius, left + radius, left + radius, right - radius};
  const float centreY[4] = {top - radius, top - radius, bottom + radius, bottom + radius};
  const double limits[4] = {kPi / 2, kPi, 3 * kPi / 2, 2 * kPi};
  const float step = static_cast<float>(kPi / 16);
  float theta = 0;
  int count = 0;
  for (int corner = 0; corner < 4; ++corner) {
    while (theta <= limits[corner] && count < kRoundedRectMaxVertices) {
      out[count].x = centreX[corner] + radius * std::cos(theta);
      out[count].y = centreY[corner] + radius * std::sin(theta);
      ++count;
      theta += step;
    }
  }
  return count;
}
