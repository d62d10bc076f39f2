/*
 * Turns 81-character strings into solver-ready records, and generated puzzles back into such
 * strings, so that benchmarks can pass boards around as text.
 */
#include "bench_puzzles.h"

#include "engine/random_source.h"

const char kCompleteGrid[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const char kContradictoryGrid[] =
    "55..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char kSparseGrid[] =
    "...............................................6....7.........8.............9....";

std::unique_ptr<PuzzleState> StateWithBoard(const std::string& board) {
  auto state = std::make_unique<PuzzleState>();
  for (int i = 0; i < 81; ++i) {
    // Needs at least 81 characters, since the length is not checked; '7' gives 7, '.' gives 0.
    state->board.cellDigits[i] = board[i] >= '1' && board[i] <= '9' ? board[i] - '0' : 0;
  }
  // Must follow the loop, which fills only the board, not the engine.
  state->SyncEngineAndSolve();
  return state;
}

std::vector<std::string> GeneratedBoards(int type, int difficulty, int count, unsigned firstSeed) {
  auto state = std::make_unique<PuzzleState>();
  std::vector<std::string> boards;
  RandomSource random;
  for (int k = 0; k < count; ++k) {
    // Reseeding per puzzle keeps one puzzle's draws from shifting the next: firstSeed 1 and k 2
    // give seed 3.
    random.Seed(firstSeed + static_cast<unsigned>(k));
    state->GeneratePuzzle(type, difficulty, random);
    std::string board;
    for (int d : state->board.cellDigits) board += d > 0 ? static_cast<char>('0' + d) : '.';
    boards.push_back(board);
  }
  return boards;
}
