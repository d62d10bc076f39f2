// Median, p99 and worst case of GeneratePuzzle for every type and difficulty over seeds
// 0..N-1 (default 200), of one Solve per generated puzzle, and of one Solve of each of
// the hard boards (tests/engine/hard_boards.cpp). Timed by hand: Google Benchmark
// reports means, and the slow tail is what matters here.
//   bench_engine_distribution [SEEDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench_puzzles.h"
#include "hard_boards.h"
#include "engine/random_source.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
  return values[index];
}

// Microseconds of one Solve of each board, each the best of a few repeats.
std::vector<double> SolveTimes(const std::vector<std::string>& boards) {
  std::vector<double> times;
  for (const auto& board : boards) {
    auto state = StateWithBoard(board);
    double best = 1e30;
    for (int repeat = 0; repeat < 20; ++repeat) {
      const auto start = Clock::now();
      state->solver.Solve();
      best = std::min(best, Milliseconds(start, Clock::now()) * 1000.0);
    }
    times.push_back(best);
  }
  return times;
}

// Milliseconds of one Solve of `board` as the game recounts it, the best and the worst
// of a few repeats (one only when it takes long).
void SolveRange(const char* board, double* best, double* worst, int* count) {
  *best = 1e30;
  *worst = 0;
  for (int repeat = 0; repeat < 5 && *worst < 100.0; ++repeat) {
    auto state = std::make_unique<PuzzleState>();
    for (int i = 0; i < 81; ++i) state->SetEngineCell(i, board[i] >= '1' && board[i] <= '9' ? board[i] - '0' : 0);
    const auto start = Clock::now();
    state->solver.Solve();
    const double ms = Milliseconds(start, Clock::now());
    *best = std::min(*best, ms);
    *worst = std::max(*worst, ms);
    *count = state->solver.solutionCount;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  static const char* const kTypes[] = {"asymmetric", "rotational", "central",
                                       "vertical",   "horizontal", "custom"};
  static const char* const kLevels[] = {"easy", "normal", "hard"};
  std::printf("cores (hardware threads): %u, seeds 0..%d\n\n", std::thread::hardware_concurrency(),
              seeds - 1);
  std::printf("GeneratePuzzle, ms          median      p99      max\n");
  auto state = std::make_unique<PuzzleState>();
  RandomSource random;
  for (int type = 0; type <= 5; ++type) {
    for (int level = 0; level <= 2; ++level) {
      std::vector<double> times;
      for (int seed = 0; seed < seeds; ++seed) {
        random.Seed(static_cast<uint32_t>(seed));
        const auto start = Clock::now();
        state->GeneratePuzzle(type, level, random);
        times.push_back(Milliseconds(start, Clock::now()));
      }
      std::printf("  %-10s %-6s     %9.3f %8.3f %8.3f\n", kTypes[type], kLevels[level],
                  Percentile(times, 0.5), Percentile(times, 0.99),
                  *std::max_element(times.begin(), times.end()));
    }
  }
  std::printf("\nSolve of a generated puzzle, us   median      p99\n");
  for (int type : {0, 1}) {
    for (int level = 0; level <= 2; ++level) {
      const std::vector<double> times = SolveTimes(GeneratedBoards(type, level, seeds, 0));
      std::printf("  %-10s %-6s            %9.2f %8.2f\n", kTypes[type], kLevels[level],
                  Percentile(times, 0.5), Percentile(times, 0.99));
    }
  }
  std::printf("\nSolve of a hard board, ms   best    worst  count  board\n");
  double slowest = 0;
  for (int k = 0; k < kHardBoardCount; ++k) {
    double best = 0, worst = 0;
    int count = 0;
    SolveRange(kHardBoards[k].board, &best, &worst, &count);
    slowest = std::max(slowest, worst);
    std::printf("  %2d                    %9.3f %8.3f  %d      %s\n", k, best, worst, count, kHardBoards[k].board);
  }
  std::printf("  slowest                         %8.3f\n", slowest);
  return 0;
}
