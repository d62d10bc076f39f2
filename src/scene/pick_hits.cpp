/*
 * Finds the nearest name in a selection buffer and stores it as the picked id and, where allowed,
 * as the hovered cell.
 */
#include "scene/pick_hits.h"

#include <climits>

int NearestHitName(const uint32_t* buffer, int entries, int hitCount) {
  if (hitCount < 0) hitCount = INT_MAX;  // overflow: read the complete records there are
  int bestName = -1;
  bool found = false;
  uint32_t bestDepth = 0;
  int at = 0;
  for (int record = 0; record < hitCount && at + 3 <= entries; ++record) {
    uint32_t names = buffer[at];
    // Comparing with the entries left, rather than adding to `at`, keeps a huge count from
    // overflowing the sum.
    if (names > uint32_t(entries - at - 3)) break;
    uint32_t minDepth = buffer[at + 1];
    if (!found || minDepth < bestDepth) {
      found = true;
      bestDepth = minDepth;
      // A nearest record without names gives -1 and still hides the farther ones.
      bestName = names > 0 ? int(buffer[at + 3]) : -1;
    }
    at += 3 + int(names);
  }
  return bestName;
}

void StorePickResult(int hitName, bool overlayOpen, int* pickedId, int* hoveredCell) {
  *pickedId = hitName;
  if (overlayOpen) return;
  // A button's name, 90 or more, matches neither branch and leaves the hovered cell as it was.
  if (hitName < 0)
    *hoveredCell = -1;
  else if (hitName < kFirstButtonName)
    *hoveredCell = hitName;
}
