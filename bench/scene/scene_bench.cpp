// One frame and one picking pass of the full scene at 1024 x 768 under Mesa's software
// renderer, with the real models and pictures of the program directory: the board, the
// main menu, the solver bar, a page and a popup, the status and pencil-mark texts; one
// frame of that scene at rest, as the loop draws it then; and the
// resident memory that pick-and-frame cycles, as mouse moves bring them, and changes of
// number set add.
#include <benchmark/benchmark.h>


#include "bench_game.h"
#include "session_setup.h"
#include "resident_memory.h"
#include "scene/board_geometry.h"
#include "app/puzzle_view.h"
#include "platform/platform.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kWarmUpCycles = 500;
constexpr int kMeasuredCycles = 2000;
constexpr int kWarmUpSwitches = 100;
constexpr int kMeasuredSwitches = 1000;

struct Scene : BenchGame {
  Scene() : BenchGame(kWidth, kHeight) {
    for (int cell = 0; cell < 81; cell += 4)
      for (int digit = 1; digit <= 7; digit += 2)
        EditBoard(view->session, [&](PuzzleBoard& b) { b.pencilMarks[cell * 9 + digit - 1] = 1; });
    view->scene.Hover(40);
    view->scene.OpenEndOfGamePage(view->session);
    ScenePanel* popup = view->scene.OpenPopup(0.45f, 0.72f, 0.5f, 0.5f);
    for (int digit = 1; digit <= 9; ++digit) {
      char text[2] = {char('0' + digit), 0};
      popup->AddButton(150 + digit, text, 0.02f + 0.15f * float((digit - 1) % 3), 0.17f + 0.15f * float((digit - 1) / 3),
                       0.16f, 0.159f, false);
    }
    for (int i = 0; i < 10; ++i) view->RenderFrame();
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

// The client pixel under the centre of cell `cell`, as the renderer's camera projects it.
void CellPixel(int cell, int* px, int* py) {
  float x, y, z;
  CellCentreInScene(cell, &x, &y, &z);
  *px = int((x / 4.97056f + 1) * kWidth / 2);
  *py = int((1 - y / 3.72792f) * kHeight / 2);
}

void BM_RenderFrame(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) scene.view->RenderFrame();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

uint32_t g_settlingNow = 0;
uint32_t SettlingClock() { return g_settlingNow; }

// A frame of the same scene once at rest, as the frame loop draws it while nothing moves:
// the picture of the last whole frame, with the logo and, once a second of the clock, the
// status text drawn anew over it.
void BM_RenderFrameAtRest(benchmark::State& state) {
  CPuzzleView& view = *TheScene().view;
  // Frames a tenth of a second apart bring every fade to rest in a few dozen frames.
  g_settlingNow = PlatformMilliseconds();
  PlatformOverrideClock(&SettlingClock);
  for (int i = 0; i < 1000 && !view.SceneAtRest(); ++i) {
    g_settlingNow += 100;
    view.RenderFrame();
  }
  PlatformOverrideClock(nullptr);
  if (!view.SceneAtRest()) {
    state.SkipWithError("the scene did not come to rest");
    return;
  }
  view.RenderFrame();
  view.KeepRestPicture();
  // Where the system shows parts of a frame the back buffer keeps the frame before, so each
  // frame draws only its boxes; elsewhere each one draws the picture first.
  const bool inParts = state.range(0) != 0;
  for (auto _ : state) {
    view.scene.NoteFrameShown(inParts);
    view.RenderFrame(CPuzzleView::Drawing::AtRest);
  }
}
BENCHMARK(BM_RenderFrameAtRest)->ArgName("in_parts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PickAt(benchmark::State& state) {
  Scene& scene = TheScene();
  int cell = 0, px, py;
  for (auto _ : state) {
    CellPixel(cell, &px, &py);
    benchmark::DoNotOptimize(scene.view->scene.Pick(px, py, scene.view->session.Puzzle().board));
    cell = (cell + 1) % 81;
  }
}
BENCHMARK(BM_PickAt)->Unit(benchmark::kMillisecond);

// One mouse move's work per iteration: a picking pass, then a frame. Reports the resident
// memory the measured cycles added, per 1,000 cycles, after a warm-up that lets the
// allocator and the driver's caches settle.
void BM_PickAndFrameMemoryGrowth(benchmark::State& state) {
  Scene& scene = TheScene();
  int cell = 0, px, py;
  auto cycle = [&] {
    CellPixel(cell, &px, &py);
    scene.view->OnMouseMove(px, py);
    scene.view->RenderFrame();
    cell = (cell + 1) % 81;
  };
  for (int i = 0; i < kWarmUpCycles; ++i) cycle();
  long before = ResidentKb();
  for (auto _ : state) cycle();
  long growth = ResidentKb() - before;
  state.counters["rss_kB_per_1000_cycles"] =
      double(growth) * 1000.0 / double(state.iterations());
}
BENCHMARK(BM_PickAndFrameMemoryGrowth)->Iterations(kMeasuredCycles)->Unit(benchmark::kMillisecond);

// One change of number set per iteration, as the Options page makes it (ten digit textures
// loaded, the pieces' lists recompiled), then a mouse move: a picking pass and a frame.
// Reports the resident memory the measured switches added, per 1,000 switches.
void BM_NumberSetSwitchMemoryGrowth(benchmark::State& state) {
  Scene& scene = TheScene();
  CPuzzleView& view = *scene.view;
  int cell = 0, px, py;
  auto cycle = [&] {
    SetUpSetting(view.session, &SettingsRecord::numberSet, uint8_t(1 - view.session.Settings().numberSet));
    view.scene.ReloadPieceTextures(view.session);
    CellPixel(cell, &px, &py);
    view.OnMouseMove(px, py);
    view.RenderFrame();
    cell = (cell + 1) % 81;
  };
  for (int i = 0; i < kWarmUpSwitches; ++i) cycle();
  long before = ResidentKb();
  for (auto _ : state) cycle();
  long growth = ResidentKb() - before;
  state.counters["rss_kB_per_1000_switches"] =
      double(growth) * 1000.0 / double(state.iterations());
}
BENCHMARK(BM_NumberSetSwitchMemoryGrowth)->Iterations(kMeasuredSwitches)->Unit(benchmark::kMillisecond);

}  // namespace
