#include "engine/fly_in_draws.h"

#include <algorithm>

void DrawFlyInAngles(RandomSource& random, float angles[81][3]) {
  for (int i = 0; i < 81; ++i) {
    const float factor = static_cast<float>(std::max(i / 9, i % 9) + 1);
    for (int axis = 0; axis < 3; ++axis) {
      // 720 / 32767 in single precision, as the angles have always been drawn.
      const float r = static_cast<float>(random.Next());
      angles[i][axis] = (r * 0.021973327f - 360.0f) * factor;
    }
  }
}
