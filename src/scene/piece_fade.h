#pragma once
#include "scene/cell_colours.h"

// Fade factor of one frame: 1.875 per second of frame time, at most 0.1875 at the 0.1 s cap.
inline float FadeFactor(float frameSeconds) { return 25.0f * frameSeconds * 0.075f; }

// Moves one piece's colour, offset and angles a step `k` towards `target` (alpha towards 1,
// angles towards 0). With animation off the colour and alpha jump; offsets and angles fade
// the same either way.
void FadePiece(float colour[4], float offset[3], float angles[3], const CellTarget& target,
               float k, bool animation);
