#pragma once
#include "scene/cell_colours.h"

// Fade factor of one frame: 1.875 per second of frame time, at most 0.1875 at the 0.1 s cap.
inline float FadeFactor(float frameSeconds) { return 25.0f * frameSeconds * 0.075f; }

// Moves one piece's colour, offset and angles a step `k` towards `target` (alpha towards 1,
// angles towards 0). With animation off the colour and alpha jump; offsets and angles fade
// the same either way.
void FadePiece(float colour[4], float offset[3], float angles[3], const CellTarget& target,
               float k, bool animation);
// Puts a piece's colour (but its alpha, which fades on) and offset on `target` at once,
// where FadePiece would bring them in the end.
void PlaceOnTarget(float colour[4], float offset[3], const CellTarget& target);
// Whether FadePiece would leave the piece exactly as it is, whatever the step: its colour
// and offset on `target`, its alpha 1 and its angles 0. The snap to the target makes a
// piece there a fixed point of every step; a piece anywhere else is still on its way.
bool PieceAtRest(const float colour[4], const float offset[3], const float angles[3],
                 const CellTarget& target);
