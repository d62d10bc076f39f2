// The time of one ask of the hint ladder (rung 3, the dearest: it finds the step, the
// placement a removal leads to and the action) on every board that a climb by rung 3 alone
// passes through, for every type and difficulty over seeds 1..N (default 100, so 1,500
// puzzles), once without the player's marks and once with every candidate pencilled (where
// each removal is its own ask and the marks' removals are skipped on the way). Prints, per
// start, the median, p99 and worst ask with its hint. Timed by hand: the tail is what
// matters, and a single ask is too short for a benchmark library's loop.
//   bench_game_hint_ladder [SEEDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/puzzle_state.h"
#include "game/hint_ladder.h"
#include "game/puzzle_command_rules.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMaxAsks = 81 * 10;  // a placement or removal each

struct Worst {
  double microseconds = 0;
  std::string sentence;
};

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

// Makes rung 3 of `hint`; false when it does nothing (a solved or stuck board).
bool Make(const Hint& hint, PuzzleBoard* board) {
  const HintAction& action = hint.action;
  switch (action.kind) {
    case HintActionKind::kNone:
      return false;
    case HintActionKind::kEmptyCell:
      board->cellDigits[action.cell] = 0;
      return true;
    case HintActionKind::kPlaceDigit:
      board->cellDigits[action.cell] = action.digit;
      return true;
    case HintActionKind::kRemoveMarks:
      for (int k = 0; k < action.cellCount; ++k) board->pencilMarks[action.cells[k] * 9 + action.digit - 1] = 0;
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 100;
  auto state = std::make_unique<PuzzleState>();
  for (bool marks : {false, true}) {
    std::vector<double> times;
    Worst worst;
    for (int type = 0; type <= 4; ++type) {
      for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        for (int seed = 1; seed <= seeds; ++seed) {
          RandomSource random;
          random.Seed(static_cast<uint32_t>(seed));
          state->GeneratePuzzle(type, difficulty, random);
          PuzzleBoard board = state->board;
          if (marks) AutoFillMarks(board.cellDigits, board.pencilMarks);
          Hint hint;
          for (int ask = 0; ask < kMaxAsks; ++ask) {
            // As the game asks: its record recounts the board after each change.
            state->board = board;
            state->SyncEngineAndSolve();
            const auto start = Clock::now();
            ClimbHintLadder(state->board, state->solver, kLastHintRung, &hint);
            const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            times.push_back(took);
            if (took > worst.microseconds) worst = {took, hint.sentence};
            if (!Make(hint, &board)) break;
          }
        }
      }
    }
    std::printf("%s: %zu asks, median %.1f us, p99 %.1f us, worst %.1f us: %s\n",
                marks ? "every candidate pencilled" : "no marks", times.size(), Percentile(times, 0.5),
                Percentile(times, 0.99), worst.microseconds, worst.sentence.c_str());
  }
  return 0;
}
