// The game's recount on the hard boards gives the plain search's answer: the same count
// and the same first solution, which "Solve" enters into the board. On a new matrix, as
// the table was written, and after a history of digits imposed and freed: then the rows
// stand in another order and the first solution may differ, but the count may not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/puzzle_state.h"
#include "hard_boards.h"

namespace {

std::string AnswerOf(const ExactCoverSolver& solver) {
  static const char* const kWords[] = {"none", "unique ", "many "};
  std::string answer = kWords[solver.solutionCount];
  if (solver.solutionCount > 0) {
    for (int d : solver.solutionDigits) answer += static_cast<char>('0' + d);
  }
  return answer;
}

void LoadBoard(PuzzleState& state, const char* board) {
  for (int i = 0; i < 81; ++i) state.board.cellDigits[i] = board[i] >= '1' && board[i] <= '9' ? board[i] - '0' : 0;
  state.SyncEngineAndSolve();
}

TEST(HardBoardsTest, RecountGivesThePlainSearchsAnswer) {
  ASSERT_GT(kHardBoardCount, 10);
  for (int k = 0; k < kHardBoardCount; ++k) {
    auto state = std::make_unique<PuzzleState>();
    LoadBoard(*state, kHardBoards[k].board);
    EXPECT_EQ(AnswerOf(state->solver), kHardBoards[k].answer) << kHardBoards[k].board;
  }
}

TEST(HardBoardsTest, CountHoldsAfterAHistoryOfOtherBoards) {
  auto state = std::make_unique<PuzzleState>();
  for (int k = 0; k < kHardBoardCount; ++k) {
    LoadBoard(*state, kHardBoards[(k * 7) % kHardBoardCount].board);
    LoadBoard(*state, kHardBoards[k].board);
    EXPECT_EQ(AnswerOf(state->solver).substr(0, 4), std::string(kHardBoards[k].answer).substr(0, 4))
        << kHardBoards[k].board;
  }
}

}  // namespace
