#pragma once
#include "engine/random_source.h"

// How the 81 pieces stand this frame: each one's offset, rotation and colour, which the
// renderer fades towards what its cell calls for. Cells are numbered row * 9 + column.
struct PieceAnimation {
  float offsets[81][3] = {};  // x, y, z translation in board units
  float angles[81][3] = {};   // rotation about x, y, z in degrees; a spin sets x or y to +-360
  float colours[81][4] = {};  // red, green, blue, alpha

  // The fly-in of a new puzzle, its spins drawn from `random` right after the generator's
  // own draws: each piece starts pushed back by 0.05 * (m + 1), spun (DrawFlyInAngles) and
  // white with alpha -(m + 1), m the larger of its row and column, so that the board
  // settles as a wave from the top left.
  void StartFlyIn(RandomSource& random);
  // Every piece at rest and transparent black, to fade in: the start of a loaded game.
  void StartFadeIn();
};
