#pragma once
#include <cstdint>

// Whether a pending digit is committed at these angles: when the spinning piece is edge-on
// (|x + y| near 90 or 270), at rest, or at once with animation off.
bool IsInCommitWindow(float angleX, float angleY, bool animation);
// The solved test: every cell shows the reference digit.
bool BoardMatches(const int32_t cellDigits[81], const int32_t reference[81]);
