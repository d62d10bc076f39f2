#pragma once

// Whether a pending digit is committed at these angles: when the spinning piece is edge-on
// (within 10 degrees), at rest, or at once with animation off. Both angles turn the face
// from the viewer (its normal's depth is cos x * cos y), so the piece is edge-on whenever
// either passes 90 or 270. A spin kicks one angle to +-360, mostly with the other at rest,
// where |x + y| tells the same; kicked while the other still turns (a key that waited for
// the commit acts in its frame), the sum can start just below 80 and never reach a window
// while the piece turns edge-on, so each angle counts alone too.
bool IsInCommitWindow(float angleX, float angleY, bool animation);
