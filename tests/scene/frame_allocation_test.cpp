// A running game draws a frame and answers a mouse move without allocating: everything a
// frame touches lives in fixed arrays of the view, its panels and its models. This
// executable counts every operator new of its own process to prove it. Under
// AddressSanitizer, which brings its own operator new, the count is not taken.
#include <atomic>
#include <cstdlib>
#include <new>

#include "scene_view_fixture.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

class FrameAllocationTest : public SceneViewTest {};

TEST_F(FrameAllocationTest, FramesAndPicksAllocateNothing) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's own operator new is in place";
#endif
  ASSERT_TRUE(Open(1024, 768));
  SetPuzzle({3, 17, 40, 41, 62});
  EditBoard(view->session, [&](PuzzleBoard& b) { for (int d : {1, 2, 3, 4, 5, 6}) b.pencilMarks[40 * 9 + d - 1] = 1; });
  view->scene.OpenEndOfGamePage(view->session);  // a page with labels and a button on top of the board
  int x, y;
  ProjectCell(40, &x, &y);
  PickAt(x, y);
  Frames(3);  // fades and the first frame's clock set-up are behind us

  long before = g_allocations.load();
  for (int i = 0; i < 20; ++i) {
    now += 16;  // the fixture's clock; its Frame() would also read the picture back
    view->RenderFrame();
    PickAt(x + i, y);
    // What the loop does between the frames it draws at rest.
    view->SceneAtRest();
    now += 80;
    view->CatchUp(now, 16);
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
