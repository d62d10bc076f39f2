#pragma once

// Whether a pending digit is committed at these angles: when the spinning piece is edge-on,
// at rest, or at once with animation off. A spin turns one angle from +-360 towards 0 and
// the piece is edge-on as that angle passes 90 or 270, which |x + y| tells while the other
// angle rests at 0; a spin kicked while the other angle still turns is edge-on as either
// angle alone passes 90 or 270 (the face's normal leans by both, cos x * cos y), which
// the sum can miss from the first frame on.
bool IsInCommitWindow(float angleX, float angleY, bool animation);
