// From a button release to the frames that follow it, in a 1024 x 768 Mesa context with
// the real models, and a program directory under /tmp, so that the commits' two atomic
// file writes (each with its fsync) reach a real file system:
// - a digit chosen from the number popup: the release, then the frame that commits it
//   (recount, autosave, settings);
// - the same digit from its key, and an entry undone and redone by the keys, each with
//   the frame that commits it;
// - "Solve" on a freshly generated hard puzzle: every frame until the end-of-game page
//   opens, at 60 frames per second of game time, reporting the slowest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_game.h"
#include "session_setup.h"
#include "platform/platform.h"
#include "app/puzzle_view.h"
#include "widgets/command_ids.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kFrameMilliseconds = 16;
constexpr int kMaxSolveFrames = 600;
constexpr int kHardDifficulty = 2;

uint32_t g_now = 1000;
uint32_t FakeClock() { return g_now; }

struct Game : BenchGame {
  Game() : BenchGame(kWidth, kHeight, Configure) {
    Frames(10);
  }
  // The frames step a clock of our own, and the commands play no sound.
  static void Configure(CPuzzleView& view) {
    PlatformOverrideClock(&FakeClock);
    SetUpSetting(view.session, &SettingsRecord::sounds, 0);
  }
  void Frame() {
    g_now += kFrameMilliseconds;
    view->RenderFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  int FirstEmptyCell() const {
    for (int cell = 0; cell < 81; ++cell)
      if (!view->session.Puzzle().board.givenFlags[cell]) return cell;
    return -1;
  }
};

Game& TheGame() {
  static Game game;
  return game;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void BM_DigitEntryReleaseToCommitFrame(benchmark::State& state) {
  Game& game = TheGame();
  CPuzzleView& view = *game.view;
  view.scene.ClosePage();
  EditBoard(view.session, [&](PuzzleBoard& b) { b.solved = 0; });
  view.scene.Hover(game.FirstEmptyCell());
  // Animation off: the frame right after the release commits the entry.
  SetUpSetting(view.session, &SettingsRecord::animation, 0);
  int digit = 1;
  double slowest = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    view.OnLeftButtonDown(0, 0);
    view.scene.Hover(kCommandDigitBase + digit);
    view.OnLeftButtonUp(0, 0);
    game.Frame();
    slowest = std::max(slowest, Milliseconds(std::chrono::steady_clock::now() - start));
    digit = digit % 9 + 1;
  }
  // Beside Solve's slowest frame: the slowest of these, on the same machine and load.
  state.counters["slowest_frame_ms"] = slowest;
  SetUpSetting(view.session, &SettingsRecord::animation, 1);
}
BENCHMARK(BM_DigitEntryReleaseToCommitFrame)->Unit(benchmark::kMillisecond);

// Animation off, so that the frame right after a key commits what it entered.
CPuzzleView* KeyboardReady(Game& game) {
  CPuzzleView& view = *game.view;
  view.scene.ClosePage();
  EditBoard(view.session, [&](PuzzleBoard& b) { b.solved = 0; });
  view.scene.Hover(game.FirstEmptyCell());
  SetUpSetting(view.session, &SettingsRecord::animation, 0);
  return &view;
}

void BM_DigitKeyToCommitFrame(benchmark::State& state) {
  Game& game = TheGame();
  CPuzzleView* view = KeyboardReady(game);
  int digit = 1;
  for (auto _ : state) {
    view->OnKeyDown(PlatformDigitKey(digit), 0, false);
    game.Frame();
    digit = digit % 9 + 1;
  }
  SetUpSetting(view->session, &SettingsRecord::animation, 1);
}
BENCHMARK(BM_DigitKeyToCommitFrame)->Unit(benchmark::kMillisecond);

// Ctrl+Z and Ctrl+Y in turn over a full history, each with its commit frame.
void BM_UndoOrRedoKeyToCommitFrame(benchmark::State& state) {
  Game& game = TheGame();
  CPuzzleView* view = KeyboardReady(game);
  GameSession& session = view->session;
  const int cell = view->scene.HoveredCell();
  for (int step = 0; step < kUndoStepLimit; ++step) {
    session.ChooseDigit(cell, step % 9 + 1);
    session.CommitCell(cell);
  }
  game.Frame();
  bool undo = true;
  for (auto _ : state) {
    view->OnKeyDown(PlatformLetterKey(undo ? 'z' : 'y'), kPlatformCtrl, false);
    game.Frame();
    undo = !undo;
  }
  SetUpSetting(view->session, &SettingsRecord::animation, 1);
}
BENCHMARK(BM_UndoOrRedoKeyToCommitFrame)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
  Game& game = TheGame();
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

void BM_SolveHardPuzzleToEndOfGamePage(benchmark::State& state) {
  Game& game = TheGame();
  CPuzzleView& view = *game.view;
  double slowestFrame = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    view.scene.ClosePage();
    view.session.ChoosePuzzleType(0);
    view.session.ChooseDifficulty(kHardDifficulty);
    view.session.NewPuzzle(view.random);
    view.scene.StartFlyIn(view.random);
    game.Frames(int(state.range(0)));  // the pieces fly in, and come to rest
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    view.scene.Hover(kCommandSolve);
    view.OnLeftButtonUp(0, 0);
    auto previous = std::chrono::steady_clock::now();
    double slowest = Milliseconds(previous - start);
    int frame = 0;
    for (; frame < kMaxSolveFrames && !view.scene.PagePanel(); ++frame) {
      game.Frame();
      auto now = std::chrono::steady_clock::now();
      slowest = std::max(slowest, Milliseconds(now - previous));
      previous = now;
    }
    if (!view.scene.PagePanel()) state.SkipWithError("Solve did not reach the end-of-game page");
    slowestFrame = std::max(slowestFrame, slowest);
    frames += frame;
  }
  state.counters["slowest_frame_ms"] = slowestFrame;
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
// Half a second after the puzzle appeared, its pieces still turning from the fly-in; and
// ten seconds after, every piece at rest.
BENCHMARK(BM_SolveHardPuzzleToEndOfGamePage)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->ArgName("frames_after_new_puzzle")->Arg(30)->Arg(600);

}  // namespace
