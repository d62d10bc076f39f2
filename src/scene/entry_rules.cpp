#include "scene/entry_rules.h"

#include <cmath>

bool IsInCommitWindow(float angleX, float angleY, bool animation) {
  if (!animation) return true;
  float s = std::fabs(angleX + angleY);
  return (s > 80 && s < 100) || (s > 260 && s < 280) || s < 0.0001f;
}

bool BoardMatches(const int32_t cellDigits[81], const int32_t reference[81]) {
  for (int cell = 0; cell < 81; ++cell)
    if (cellDigits[cell] != reference[cell]) return false;
  return true;
}
