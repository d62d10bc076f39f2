#pragma once
#include "picture.h"

constexpr int kBackgroundWidth = 1024;
constexpr int kBackgroundHeight = 512;
constexpr int kBackgroundCount = 4;

// Paints background `number` 1-4: dark, calm pictures that keep the light pieces and the
// white panel texts readable. 1 night-blue glow, 2 dusk with soft light discs, 3 green
// with slow waves, 4 slate with a faint diamond lattice.
void PaintBackground(int number, Picture* picture);
