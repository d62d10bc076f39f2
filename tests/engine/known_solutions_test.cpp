/*
 * Exercises the store of solved grids through its two questions: which kept grids agree with a
 * board's givens as they stand, and whether one agrees after a one-to-one renaming of digits. Each
 * test fills a new store with Add, then queries it with partial or full grids in which 0 means
 * empty. The stores are created on the heap, and no test shares one with another.
 */
#include "engine/known_solutions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const char kCompleteGrid[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

void FromText(const char* text, int32_t grid[81]) {
  for (int i = 0; i < 81; ++i) grid[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
}

// kCompleteGrid with digits a and b exchanged: another solution of the rules.
void Exchanged(int a, int b, int32_t grid[81]) {
  FromText(kCompleteGrid, grid);
  // Each cell is tested on its old value, so one pass swaps both digits: with 1 and 2, the first
  // row 534678912 becomes 534678921.
  for (int i = 0; i < 81; ++i) grid[i] = grid[i] == a ? b : grid[i] == b ? a : grid[i];
}

struct Given {
  int cell, digit;
};

// Givens on an empty grid, judged against a store that keeps kCompleteGrid only. Its
// first row is 534678912, its second 672195348.
TEST(KnownSolutionsTest, MatchesExactlyOrUnderAOneToOneRenaming) {
  // A plain match is also a renaming, the identity, so matches never holds without renamed. Cell
  // 14 is the sixth of row two and keeps a 5, so 7 in cell 0 and 8 there would give 5 two names.
  const struct {
    const char* what;
    std::vector<Given> givens;
    bool matches, renamed;
  } cases[] = {
      {"no givens", {}, true, true},
      {"the kept digits", {{0, 5}, {1, 3}, {40, 5}}, true, true},
      {"5 and 3 exchanged", {{0, 3}, {1, 5}}, false, true},
      {"every digit moved on by one", {{0, 6}, {1, 4}, {2, 5}, {9, 7}}, false, true},
      {"5 and 3 both named 7", {{0, 7}, {1, 7}}, false, false},
      {"5 named 7 in one cell and 8 in another", {{0, 7}, {14, 8}}, false, false},
      {"a kept digit where another was renamed to it", {{0, 3}, {1, 3}}, false, false},
  };
  auto known = std::make_unique<KnownSolutions>();
  int32_t kept[81];
  FromText(kCompleteGrid, kept);
  known->Add(kept);
  for (const auto& c : cases) {
    int32_t grid[81] = {};
    for (const Given& g : c.givens) grid[g.cell] = g.digit;
    EXPECT_EQ(known->CountMatching(grid, 2), c.matches ? 1 : 0) << c.what;
    EXPECT_EQ(known->MatchesRenamed(grid), c.renamed) << c.what;
  }
}

TEST(KnownSolutionsTest, OtherThanLooksPastTheNamedSolution) {
  auto known = std::make_unique<KnownSolutions>();
  int32_t first[81], second[81], grid[81];
  FromText(kCompleteGrid, first);
  Exchanged(1, 2, second);
  known->Add(first);
  known->Add(second);
  // Cells away from the 1s and 2s: both kept grids solve it.
  for (int i = 0; i < 81; ++i) grid[i] = first[i] > 2 ? first[i] : 0;
  EXPECT_EQ(known->CountMatching(grid, 2), 2);
  EXPECT_TRUE(known->MatchesOtherThan(grid, first));
  EXPECT_TRUE(known->MatchesOtherThan(grid, second));
  // One 1 in place: only the first solves it.
  grid[first[7] == 1 ? 7 : 8] = 1;
  EXPECT_EQ(known->CountMatching(grid, 2), 1);
  EXPECT_FALSE(known->MatchesOtherThan(grid, first));
  EXPECT_TRUE(known->MatchesOtherThan(grid, second));
}

TEST(KnownSolutionsTest, KeepsEachGridOnceAndDropsTheOldestWhenFull) {
  auto known = std::make_unique<KnownSolutions>();
  int32_t grids[KnownSolutions::kCapacity + 1][81];
  for (int k = 0; k <= KnownSolutions::kCapacity; ++k) {
    FromText(kCompleteGrid, grids[k]);
    // Cells 0 and 1 spell k in base nine, which keeps the grids distinct: k = 10 gives 2 and 2.
    // They break the puzzle's rules, yet Add has to keep them.
    grids[k][0] = k % 9 + 1;
    grids[k][1] = k / 9 + 1;
  }
  known->Add(grids[0]);
  known->Add(grids[0]);
  EXPECT_EQ(known->count, 1);
  // With grids[0] already kept, the last of these adds is one more than fits.
  for (int k = 1; k <= KnownSolutions::kCapacity; ++k) known->Add(grids[k]);
  EXPECT_EQ(known->count, KnownSolutions::kCapacity);
  // A full grid matches only itself, so this count tells whether that very grid is still kept.
  EXPECT_EQ(known->CountMatching(grids[0], 1), 0);
  EXPECT_EQ(known->CountMatching(grids[1], 1), 1);
  EXPECT_EQ(known->CountMatching(grids[KnownSolutions::kCapacity], 1), 1);
}

}  // namespace
