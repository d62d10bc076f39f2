/*
 * Sets the state from which the pieces start to fade, either for a new puzzle's fly-in or for a
 * plain fade-in.
 */
#include "scene/piece_animation.h"

#include <algorithm>

#include "engine/fly_in_draws.h"

void PieceAnimation::StartFlyIn(RandomSource& random) {
  DrawFlyInAngles(random, angles);
  for (int i = 0; i < 81; ++i) {
    // Cell 0 gets 1; cell 80 gets 9, so it starts 0.45 back with alpha -9.
    const float factor = static_cast<float>(std::max(i / 9, i % 9) + 1);
    offsets[i][0] = 0.0f;
    offsets[i][1] = 0.0f;
    offsets[i][2] = -0.05f * factor;
    colours[i][0] = 1.0f;
    colours[i][1] = 1.0f;
    colours[i][2] = 1.0f;
    colours[i][3] = -factor;
  }
}

// The members' default values are all zero, so a fresh object clears every array.
void PieceAnimation::StartFadeIn() { *this = PieceAnimation(); }
