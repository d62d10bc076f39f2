#include "scene/entry_rules.h"

#include <cmath>

namespace {

constexpr float kAtRest = 0.0001f;

// Whether a turn of `degrees` (-720..720) lies within 10 degrees of edge-on, 90 or 270.
bool NearEdgeOn(float degrees) {
  const float s = std::fabs(degrees);
  return (s > 80 && s < 100) || (s > 260 && s < 280);
}

}  // namespace

bool IsInCommitWindow(float angleX, float angleY, bool animation) {
  if (!animation) return true;
  const float sum = angleX + angleY;
  return NearEdgeOn(sum) || std::fabs(sum) < kAtRest || NearEdgeOn(angleX) || NearEdgeOn(angleY);
}
