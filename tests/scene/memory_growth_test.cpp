// Mouse moves must not cost memory: each is a picking pass followed by frames, and some GL
// drivers keep a little of every such pair when both are drawn vertex by vertex. Thousands
// of pick-and-frame cycles after a warm-up must leave the resident memory where it was.
#include <cstdio>

#include "resident_memory.h"
#include "scene_view_fixture.h"

namespace {

constexpr int kWarmUpCycles = 1000;
constexpr int kMeasuredCycles = 5000;
// Allocator and driver caches settle during the warm-up; what the measured cycles may still
// add is noise. The fault this guards against adds about 20 KB a cycle, 100 MB here.
constexpr long kAllowedGrowthKb = 4 * 1024;

class MemoryGrowthTest : public SceneViewTest {
 protected:
  // One mouse move as the game answers it: a picking pass, then a frame; positions sweep
  // over cells and the page's button.
  void Cycles(int count) {
    for (int i = 0; i < count; ++i) {
      view->OnMouseMove(40 + i % 320, 30 + (i * 7) % 240);
      now += 16;
      view->RenderFrame();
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
    for (int d : {2, 4, 7}) view->session.puzzle.board.pencilMarks[cell * 9 + d - 1] = 1;
  view->scene.OpenEndOfGamePage(view->session);  // texts and a button on top of the board
  Cycles(kWarmUpCycles);
  long before = ResidentKb();
  ASSERT_GT(before, 0);
  Cycles(kMeasuredCycles);
  long growth = ResidentKb() - before;
  std::printf("resident memory grew by %ld kB over %d cycles\n", growth, kMeasuredCycles);
  EXPECT_LT(growth, kAllowedGrowthKb);
}

}  // namespace
