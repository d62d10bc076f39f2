/*
 * Feeds hand-made selection records to the search for the nearest hit, then checks how a picked
 * name is stored. The records follow the layout of OpenGL's selection buffer, so no window or
 * drawing is needed. The second half checks when a pick may change the hovered cell and when it
 * must leave it.
 */
#include "scene/pick_hits.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// One selection record with a single name.
void Add(std::vector<uint32_t>* buffer, uint32_t minDepth, uint32_t name) {
  // The words are the number of names, the smallest depth, the largest depth and the name itself.
  buffer->insert(buffer->end(), {1u, minDepth, minDepth + 5, name});
}
}  // namespace

TEST(NearestHit, ChoosesTheSmallestMinimumDepthEarliestOnTies) {
  std::vector<uint32_t> buffer;
  EXPECT_EQ(NearestHitName(nullptr, 0, 0), -1);
  Add(&buffer, 0x90000000u, 40);
  EXPECT_EQ(NearestHitName(buffer.data(), int(buffer.size()), 1), 40);
  Add(&buffer, 0x80000000u, 41);  // nearer; above INT_MAX, compared unsigned
  Add(&buffer, 0x80000000u, 42);  // equally near: the earlier record stays
  EXPECT_EQ(NearestHitName(buffer.data(), int(buffer.size()), 3), 41);
  Add(&buffer, 0x00001000u, 101);
  EXPECT_EQ(NearestHitName(buffer.data(), int(buffer.size()), 4), 101);
  // 101 is still in the buffer as the fourth record, but only the first two may be read.
  EXPECT_EQ(NearestHitName(buffer.data(), int(buffer.size()), 2), 41);  // count is honoured
}

TEST(NearestHit, RecordsWithoutNamesOrOutsideTheBuffer) {
  std::vector<uint32_t> buffer = {0u, 10u, 20u};  // nearest record has no name
  Add(&buffer, 50, 7);
  // The nameless record is nearer, 10 against 50, so it wins and the answer is nothing, not the 7
  // behind it.
  EXPECT_EQ(NearestHitName(buffer.data(), int(buffer.size()), 2), -1);

  std::vector<uint32_t> cut;
  Add(&cut, 50, 7);
  cut.insert(cut.end(), {3u, 1u, 2u, 9u});  // claims three names, only one fits
  // The cut record's depth of 1 would beat 50; the answer 7 shows that it is passed over.
  EXPECT_EQ(NearestHitName(cut.data(), int(cut.size()), 2), 7);
  EXPECT_EQ(NearestHitName(cut.data(), int(cut.size()), -1), 7);  // overflow: what fits
  // Three words hold the counts and depths but not the name.
  EXPECT_EQ(NearestHitName(cut.data(), 3, 1), -1);               // record cut before its name
}

// The picked name is stored in each case. The hovered cell changes only without an overlay, and
// then only for a cell or for nothing.
TEST(PickResult, HoveredCellFollowsOnlyCellsAndNothingWithoutOverlay) {
  struct Case {
    int name;
    bool overlay;
    int hoveredBefore, picked, hovered;
    const char* what;
  } cases[] = {
      {40, false, -1, 40, 40, "a cell"},
      {101, false, 40, 101, 40, "a button keeps the hovered cell"},
      {-1, false, 40, -1, -1, "nothing clears it"},
      {12, true, 40, 12, 40, "frozen while a popup or page is open"},
      {-1, true, 40, -1, 40, "frozen for nothing too"},
      {157, true, 40, 157, 40, "popup button"},
  };
  for (const Case& c : cases) {
    // No case expects 5, so a call that left the picked name untouched would fail.
    int picked = 5, hovered = c.hoveredBefore;
    StorePickResult(c.name, c.overlay, &picked, &hovered);
    EXPECT_EQ(picked, c.picked) << c.what;
    EXPECT_EQ(hovered, c.hovered) << c.what;
  }
}
