// "Generate" on the New Puzzle page at hard, for each puzzle type (the custom type is
// the empty board): from the button's release (the page's button sound, the generation
// inside the click, the settings file, the recount, the page closed) to the end of the
// next frame, at 1024 x 768 under Mesa's software renderer with the real models and
// pictures. Seeds cycle over 0..199, the same for every type.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_game.h"
#include "engine/symmetry_orbits.h"
#include "app/puzzle_view.h"
#include "input/page_commands.h"
#include "widgets/command_ids.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr unsigned kSeeds = 200;
constexpr int kHard = 2;

struct Game : BenchGame {
  Game() : BenchGame(kWidth, kHeight) {
    for (int i = 0; i < 10; ++i) view->RenderFrame();
  }
};

Game& TheGame() {
  static Game game;
  return game;
}

// Argument: the puzzle type.
void BM_GenerateToNextFrame(benchmark::State& state) {
  Game& game = TheGame();
  CPuzzleView& view = *game.view;
  const int type = int(state.range(0));
  unsigned seed = 0;
  std::vector<double> milliseconds;
  for (auto _ : state) {
    state.PauseTiming();
    OpenNewPuzzlePage(view.Play());
    RunPageCommand(view.Play(), kCommandHarder);
    RunPageCommand(view.Play(), kCommandAsymmetric + type);
    view.RenderFrame();
    if (!view.scene.PagePanel()) {
      state.SkipWithError("the New Puzzle page did not open");
      break;
    }
    view.random.Seed(seed);
    seed = (seed + 1) % kSeeds;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    // The release on "Generate", through the dispatcher, then the next frame.
    view.scene.Hover(kCommandGenerate);
    view.OnLeftButtonUp(0, 0);
    view.RenderFrame();
    if (view.scene.PagePanel()) {
      state.SkipWithError("Generate left the page open");
      break;
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (milliseconds.empty()) return;
  // The slowest seeds are what a player waits for with the page frozen on the screen.
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
  state.counters["max_ms"] = milliseconds.back();
}
BENCHMARK(BM_GenerateToNextFrame)->DenseRange(0, kSymmetryCustom)->Unit(benchmark::kMillisecond)->Iterations(kSeeds);

}  // namespace
