#pragma once

// Whether a pending digit is committed at these angles: when the spinning piece is edge-on
// (|x + y| near 90 or 270), at rest, or at once with animation off.
bool IsInCommitWindow(float angleX, float angleY, bool animation);
