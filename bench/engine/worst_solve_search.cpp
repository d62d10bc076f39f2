// Hill-climb for boards on which one Solve takes longest: from a few random givens, keeps
// changing one given at a time (add, remove, change its digit, move it) and keeps a change
// that does not make the Solve faster; restarts when it stops climbing. Prints each new
// worst board with its time, count and givens. The boards that it finds go into the
// adversarial benchmark and test tables.
//   bench_engine_worst_solve [SECONDS [SEED [MAX_GIVENS]]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench_puzzles.h"
#include "engine/board_units.h"
#include "engine/random_source.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds of one Solve of `board` on a fresh record, the best of `repeats`.
double SolveMilliseconds(const std::string& board, int repeats, int* count) {
  auto state = StateWithBoard(board);
  double best = 1e30;
  for (int k = 0; k < repeats; ++k) {
    const auto start = Clock::now();
    state->solver.Solve();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  *count = state->solver.solutionCount;
  return best;
}

int Givens(const std::string& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](char c) { return c != '.'; }));
}

// True when `digit` may stand in `cell` without repeating in one of its units.
bool Fits(const std::string& board, int cell, int digit) {
  int32_t grid[81];
  for (int i = 0; i < 81; ++i) grid[i] = board[i] == '.' ? 0 : board[i] - '0';
  return !DigitElsewhereInUnits(grid, cell, digit);
}

class Climber {
 public:
  Climber(uint32_t seed, int maxGivens) : maxGivens_(maxGivens) { random_.Seed(seed); }

  std::string RandomBoard() {
    std::string board(81, '.');
    const int givens = 3 + Draw(maxGivens_ - 2);
    while (Givens(board) < givens) AddGiven(board);
    return board;
  }

  // One random change that keeps the board free of repeated digits.
  std::string Mutate(std::string board) {
    const int givens = Givens(board);
    switch (Draw(4)) {
      case 0:
        if (givens < maxGivens_) AddGiven(board);
        break;
      case 1:
        if (givens > 1) board[RandomGiven(board)] = '.';
        break;
      case 2: {
        const int cell = RandomGiven(board);
        const char old = board[cell];
        board[cell] = '.';
        const int digit = 1 + Draw(9);
        board[cell] = Fits(board, cell, digit) ? static_cast<char>('0' + digit) : old;
        break;
      }
      default: {
        const int cell = RandomGiven(board);
        const char digit = board[cell];
        board[cell] = '.';
        const int to = Draw(81);
        if (board[to] == '.' && Fits(board, to, digit - '0')) {
          board[to] = digit;
        } else {
          board[cell] = digit;
        }
        break;
      }
    }
    return board;
  }

 private:
  int Draw(int n) { return random_.Next() % n; }

  void AddGiven(std::string& board) {
    for (;;) {
      const int cell = Draw(81);
      const int digit = 1 + Draw(9);
      if (board[cell] == '.' && Fits(board, cell, digit)) {
        board[cell] = static_cast<char>('0' + digit);
        return;
      }
    }
  }

  int RandomGiven(const std::string& board) {
    for (;;) {
      const int cell = Draw(81);
      if (board[cell] != '.') return cell;
    }
  }

  RandomSource random_;
  const int maxGivens_;
};

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
  const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
  const int maxGivens = argc > 3 ? std::max(3, std::atoi(argv[3])) : 12;
  constexpr int kStaleSteps = 300;  // changes without a gain before a restart
  Climber climber(seed, maxGivens);
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  double worst = 0;
  while (Clock::now() < end) {
    std::string board = climber.RandomBoard();
    int count = 0;
    double time = SolveMilliseconds(board, 2, &count);
    for (int stale = 0; stale < kStaleSteps && Clock::now() < end; ++stale) {
      const std::string next = climber.Mutate(board);
      int nextCount = 0;
      const double nextTime = SolveMilliseconds(next, 2, &nextCount);
      if (nextTime < time) continue;
      if (nextTime > time * 1.05) stale = 0;
      board = next;
      time = nextTime;
      count = nextCount;
      if (time > worst) {
        // Timed again, more carefully, before it counts as the new worst.
        const double confirmed = SolveMilliseconds(board, 5, &count);
        if (confirmed <= worst) continue;
        worst = confirmed;
        std::printf("%9.3f ms  count %d  givens %2d  %s\n", worst, count, Givens(board), board.c_str());
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
