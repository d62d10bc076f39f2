#include "scene/entry_rules.h"

#include <cmath>

bool IsInCommitWindow(float angleX, float angleY, bool animation) {
  if (!animation) return true;
  float s = std::fabs(angleX + angleY);
  return (s > 80 && s < 100) || (s > 260 && s < 280) || s < 0.0001f;
}
