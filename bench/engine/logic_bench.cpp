// RatePuzzle (the counter's check, then the logical path) over generated puzzles, by the
// difficulty they were generated for and by the rating they get.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_puzzles.h"
#include "engine/logical_solver.h"

namespace {

using Digits = std::vector<int32_t>;

constexpr int kPuzzlesPerTypeAndDifficulty = 40;

// The generated puzzles of every symmetry type at `difficulty`, as digits.
std::vector<Digits> GeneratedDigits(int difficulty) {
  std::vector<Digits> all;
  for (int type = 0; type <= 4; ++type) {
    for (const std::string& board : GeneratedBoards(type, difficulty, kPuzzlesPerTypeAndDifficulty, 1)) {
      Digits digits(81);
      for (int cell = 0; cell < 81; ++cell) digits[cell] = board[cell] == '.' ? 0 : board[cell] - '0';
      all.push_back(digits);
    }
  }
  return all;
}

void RateCycling(benchmark::State& bench, const std::vector<Digits>& puzzles) {
  if (puzzles.empty()) {
    bench.SkipWithError("no puzzle of this kind");
    return;
  }
  size_t k = 0;
  for (auto _ : bench) {
    const RatingResult result = RatePuzzle(puzzles[k].data());
    benchmark::DoNotOptimize(result);
    k = (k + 1) % puzzles.size();
  }
}

// Argument: the difficulty generated for.
void BM_RateGeneratedPuzzle(benchmark::State& bench) {
  RateCycling(bench, GeneratedDigits(static_cast<int>(bench.range(0))));
}

// Argument: a PuzzleRating, kEasy .. kFiendish; the puzzles of every difficulty rated so.
void BM_RatePuzzleOfRating(benchmark::State& bench) {
  const PuzzleRating rating = static_cast<PuzzleRating>(bench.range(0));
  std::vector<Digits> rated;
  for (int difficulty = 0; difficulty <= 2; ++difficulty) {
    for (const Digits& digits : GeneratedDigits(difficulty)) {
      if (RatePuzzle(digits.data()).rating == rating) rated.push_back(digits);
    }
  }
  bench.SetLabel(RatingName(rating));
  RateCycling(bench, rated);
}

}  // namespace

BENCHMARK(BM_RateGeneratedPuzzle)->DenseRange(0, 2);
BENCHMARK(BM_RatePuzzleOfRating)
    ->DenseRange(static_cast<int>(PuzzleRating::kEasy), static_cast<int>(PuzzleRating::kFiendish));
