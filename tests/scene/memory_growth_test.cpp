// Mouse moves and changes of number set must not cost memory. A mouse move is a picking
// pass followed by frames, and some GL drivers keep a little of every such pair when both
// are drawn vertex by vertex; a change of number set loads ten digit textures, and the
// same drivers keep memory from every list of vertices compiled after a picking pass.
// Thousands of either after a warm-up must leave the resident memory where it was.
#include <cstdio>

#include "resident_memory.h"
#include "scene_view_fixture.h"

namespace {

constexpr int kWarmUpCycles = 1000;
constexpr int kMeasuredCycles = 5000;
// Allocator and driver caches settle during the warm-up; what the measured cycles may still
// add is noise. The fault this guards against adds about 20 KB a cycle, 100 MB here.
constexpr long kAllowedGrowthKb = 4 * 1024;

constexpr int kWarmUpSwitches = 100;
constexpr int kMeasuredSwitches = 1000;
// The textures' buffers settle more slowly, by about 1 MB over the measured switches. The
// fault this guards against keeps about 50 KB a switch with the game's pieces, 50 MB here.
constexpr long kAllowedSwitchGrowthKb = 8 * 1024;

class MemoryGrowthTest : public SceneViewTest {
 protected:
  // Mouse move `i` as the game answers it: a picking pass, then a frame; positions sweep
  // over cells and the page's button.
  void MouseMove(int i) {
    view->OnMouseMove(40 + i % 320, 30 + (i * 7) % 240);
    now += 16;
    view->RenderFrame();
  }
  void Cycles(int count) {
    for (int i = 0; i < count; ++i) MouseMove(i);
  }
  // The number set flipped `count` times, as the Options page does it, with a mouse move
  // to the other button between.
  void NumberSetSwitches(int count) {
    for (int i = 0; i < count; ++i) {
      SetUpSetting(view->session, &SettingsRecord::numberSet, uint8_t(1 - view->session.Settings().numberSet));
      view->scene.ReloadPieceTextures(view->session);
      MouseMove(i * 37);
    }
  }
};

TEST_F(MemoryGrowthTest, PickAndFrameCyclesKeepResidentMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
  // Its quarantine keeps freed memory resident until it holds 256 MB: drawing that does
  // not leak grows by about 14 MB over the measured cycles there.
  GTEST_SKIP() << "the sanitizer's quarantine holds freed memory resident for a while";
#endif
  ASSERT_TRUE(Open(400, 300));
  SetPuzzle({3, 17, 40, 41, 62});
  for (int cell : {3, 17, 40})
    EditBoard(view->session, [&](PuzzleBoard& b) { for (int d : {2, 4, 7}) b.pencilMarks[cell * 9 + d - 1] = 1; });
  view->scene.OpenEndOfGamePage(view->session);  // texts and a button on top of the board
  Cycles(kWarmUpCycles);
  long before = ResidentKb();
  ASSERT_GT(before, 0);
  Cycles(kMeasuredCycles);
  long growth = ResidentKb() - before;
  std::printf("resident memory grew by %ld kB over %d cycles\n", growth, kMeasuredCycles);
  EXPECT_LT(growth, kAllowedGrowthKb);
}

// With the game's own piece model and digit pictures: the stand-in squares hold too few
// vertices for a leak per list to show.
TEST_F(MemoryGrowthTest, NumberSetSwitchesKeepResidentMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's quarantine holds freed memory resident for a while";
#endif
  if (!Open(400, 300, true)) GTEST_SKIP() << "the build's data files are not there";
  SetPuzzle({3, 17, 40, 41, 62});
  NumberSetSwitches(kWarmUpSwitches);
  long before = ResidentKb();
  ASSERT_GT(before, 0);
  NumberSetSwitches(kMeasuredSwitches);
  long growth = ResidentKb() - before;
  std::printf("resident memory grew by %ld kB over %d number-set switches\n", growth, kMeasuredSwitches);
  EXPECT_LT(growth, kAllowedSwitchGrowthKb);
}

}  // namespace
