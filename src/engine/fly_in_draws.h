#pragma once
#include "engine/random_source.h"

// The draws that follow every new puzzle in the game: its pieces fly in from spins of
// three draws per cell, for the x, y and z angles, cell by cell in index order. Each angle
// is (R * 720 / 32767 - 360) * (m + 1) degrees with R the draw and m the larger of the
// cell's row and column, so the spins grow from the top-left corner outwards. The scene
// starts its fly-in with them; a tool that replays the game's puzzles for a seed draws
// them as well.
void DrawFlyInAngles(RandomSource& random, float angles[81][3]);
