// The slowest FindNextStep on any board a generated puzzle's logical path passes through:
// every step of every path, for every type and difficulty over seeds 1..N (default 700,
// so 10,500 puzzles), each call timed as the best of a few repeats. Prints, per
// difficulty, the median, p99 and worst step with its technique, then the worst board
// overall (its digits; the candidates of a path's board also lack what earlier steps
// removed) and the share of paths that end stuck, each stuck seed named. Timed by hand:
// the tail is what matters, and a single call is too short for a benchmark library's loop.
//   bench_engine_step_worst [SEEDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_puzzles.h"
#include "engine/logical_solver.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 3;  // the best of these is a call's time: the rest is noise

struct Worst {
  double microseconds = 0;
  Technique technique = Technique::kNakedSingle;
  std::string board;
};

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

// The best time of FindNextStep on `grid`, its step into `step`; false when it found none.
bool TimedStep(const LogicGrid& grid, LogicStep* step, double* microseconds) {
  bool found = false;
  *microseconds = 1e30;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    const auto start = Clock::now();
    found = FindNextStep(grid, step);
    const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    *microseconds = std::min(*microseconds, took);
  }
  return found;
}

std::string Digits(const LogicGrid& grid) {
  std::string text(81, '.');
  for (int cell = 0; cell < 81; ++cell) {
    if (grid.digits[cell] != 0) text[cell] = static_cast<char>('0' + grid.digits[cell]);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 700;
  const char* const kDifficulties[] = {"easy", "normal", "hard"};
  Worst overall;
  int puzzles = 0;
  std::string stuck;
  for (int difficulty = 0; difficulty <= 2; ++difficulty) {
    std::vector<double> times;
    Worst worst;
    for (int type = 0; type <= 4; ++type) {
      for (const std::string& board : GeneratedBoards(type, difficulty, seeds, 1)) {
        ++puzzles;
        int32_t digits[81];
        for (int cell = 0; cell < 81; ++cell) digits[cell] = board[cell] == '.' ? 0 : board[cell] - '0';
        LogicGrid grid;
        StartLogicGrid(digits, &grid);
        LogicStep step;
        double microseconds = 0;
        while (TimedStep(grid, &step, &microseconds)) {
          times.push_back(microseconds);
          if (microseconds > worst.microseconds) worst = {microseconds, step.technique, Digits(grid)};
          ApplyStep(step, &grid);
        }
        if (!LogicGridFull(grid)) stuck += " " + board;
      }
    }
    std::printf("%-6s %8zu steps   median %7.1f us   p99 %7.1f us   worst %8.1f us (%s)\n", kDifficulties[difficulty],
                times.size(), Percentile(times, 0.5), Percentile(times, 0.99), worst.microseconds,
                TechniqueName(worst.technique));
    if (worst.microseconds > overall.microseconds) overall = worst;
  }
  std::printf("slowest step %.1f us (%s, goal 5000 us or less) on %s\n", overall.microseconds,
              TechniqueName(overall.technique), overall.board.c_str());
  const long stuckCount = std::count(stuck.begin(), stuck.end(), ' ');
  std::printf("stuck: %ld of %d paths (%.3f %%)%s\n", stuckCount, puzzles, 100.0 * stuckCount / puzzles, stuck.c_str());
  return 0;
}
