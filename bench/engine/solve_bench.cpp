// One Solve on boards of each kind, and one GeneratePuzzle per type and difficulty over
// a fixed cycle of seeds.
#include <benchmark/benchmark.h>

#include "bench_puzzles.h"
#include "hard_boards.h"
#include "engine/random_source.h"

namespace {

void SolveBoards(benchmark::State& bench, const std::vector<std::string>& boards) {
  std::vector<std::unique_ptr<PuzzleState>> states;
  for (const auto& board : boards) states.push_back(StateWithBoard(board));
  size_t k = 0;
  for (auto _ : bench) {
    ExactCoverSolver& solver = states[k]->solver;
    solver.Solve();
    benchmark::DoNotOptimize(solver.solutionCount);
    k = (k + 1) % states.size();
  }
}

void BM_SolveEmptyGrid(benchmark::State& bench) { SolveBoards(bench, {std::string(81, '.')}); }
void BM_SolveCompleteGrid(benchmark::State& bench) { SolveBoards(bench, {kCompleteGrid}); }
void BM_SolveContradictoryGrid(benchmark::State& bench) {
  SolveBoards(bench, {kContradictoryGrid});
}
void BM_SolveSparseGrid(benchmark::State& bench) { SolveBoards(bench, {kSparseGrid}); }

// The hard board given as the argument (tests/engine/hard_boards.cpp).
void BM_SolveHardBoard(benchmark::State& bench) {
  SolveBoards(bench, {kHardBoards[bench.range(0)].board});
}

// Cycles over 100 generated asymmetric puzzles of the difficulty given as the argument.
void BM_SolveGeneratedPuzzle(benchmark::State& bench) {
  SolveBoards(bench, GeneratedBoards(0, static_cast<int>(bench.range(0)), 100, 1));
}

// Arguments: symmetry type, difficulty. Seeds cycle over 0..199.
void BM_GeneratePuzzle(benchmark::State& bench) {
  auto state = std::make_unique<PuzzleState>();
  const int type = static_cast<int>(bench.range(0));
  const int difficulty = static_cast<int>(bench.range(1));
  unsigned seed = 0;
  RandomSource random;
  for (auto _ : bench) {
    random.Seed(seed);
    state->GeneratePuzzle(type, difficulty, random);
    benchmark::DoNotOptimize(state->board.cellDigits[0]);
    seed = (seed + 1) % 200;
  }
}

void AllPairs(benchmark::internal::Benchmark* b) {
  for (int type = 0; type <= 5; ++type) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) b->Args({type, difficulty});
  }
}

}  // namespace

BENCHMARK(BM_SolveEmptyGrid);
BENCHMARK(BM_SolveCompleteGrid);
BENCHMARK(BM_SolveContradictoryGrid);
BENCHMARK(BM_SolveSparseGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveGeneratedPuzzle)->DenseRange(0, 2);
BENCHMARK(BM_SolveHardBoard)->DenseRange(0, kHardBoardCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePuzzle)->Apply(AllPairs)->Unit(benchmark::kMillisecond);
