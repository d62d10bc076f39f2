// The candidate counter answers the generator's trials and tells the solver whether a
// part of its search holds a solution. Its counts must be those of the exact-cover
// search on the same candidate rows, its solutions real ones, and its narrowing must
// keep every solution.
#include "engine/candidate_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/exact_cover_solver.h"
#include "engine/random_source.h"
#include "hard_boards.h"

namespace {

const char kCompleteGrid[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

int CandidateRow(int cell, int digit) { return cell * 9 + digit - 1; }

uint16_t Bit(int digit) { return static_cast<uint16_t>(1u << (digit - 1)); }

// Candidates of a board written as 81 characters, '.' for a cell that allows every digit.
std::vector<uint16_t> BoardCandidates(const std::string& board) {
  std::vector<uint16_t> candidates(81);
  for (int i = 0; i < 81; ++i) candidates[i] = board[i] == '.' ? 0x1ff : Bit(board[i] - '0');
  return candidates;
}

// The candidates that `solver`'s present rows allow.
std::vector<uint16_t> PresentCandidates(const ExactCoverSolver& solver) {
  std::vector<uint16_t> candidates(81, 0);
  for (int cell = 0; cell < 81; ++cell) {
    for (int d = 1; d <= 9; ++d) {
      if (solver.rowPresent[CandidateRow(cell, d)]) candidates[cell] = static_cast<uint16_t>(candidates[cell] | Bit(d));
    }
  }
  return candidates;
}

// True when `solution` keeps the rules and takes one of its candidates in every cell.
bool Solves(const int32_t solution[81], const std::vector<uint16_t>& candidates) {
  for (int unit = 0; unit < 9; ++unit) {
    unsigned rowSeen = 0, colSeen = 0, boxSeen = 0;
    for (int k = 0; k < 9; ++k) {
      const int boxCell = (unit / 3 * 3 + k / 3) * 9 + unit % 3 * 3 + k % 3;
      rowSeen |= 1u << solution[unit * 9 + k];
      colSeen |= 1u << solution[k * 9 + unit];
      boxSeen |= 1u << solution[boxCell];
    }
    if (rowSeen != 0x3feu || colSeen != 0x3feu || boxSeen != 0x3feu) return false;
  }
  for (int cell = 0; cell < 81; ++cell) {
    if (solution[cell] < 1 || solution[cell] > 9 || (candidates[cell] & Bit(solution[cell])) == 0) return false;
  }
  return true;
}

// Every solution found solves the candidates, and no two are the same.
void ExpectDistinctSolutions(const int32_t* solutions, int count, const std::vector<uint16_t>& candidates,
                             const std::string& where) {
  std::set<std::vector<int32_t>> seen;
  for (int k = 0; k < count; ++k) {
    const int32_t* const solution = solutions + 81 * k;
    EXPECT_TRUE(Solves(solution, candidates)) << where << " solution " << k;
    seen.insert(std::vector<int32_t>(solution, solution + 81));
  }
  EXPECT_EQ(static_cast<int>(seen.size()), count) << where;
}

// Random walks of imposing and freeing digits (mostly those of one complete grid, some
// wrong), each board also with a few random candidates taken out, judged by the
// exact-cover search on the same rows.
TEST(CandidateCounterTest, CountsLikeTheExactCoverSearchAndFindsRealSolutions) {
  for (uint32_t seed : {11u, 12u, 13u, 14u, 15u}) {
    auto solver = std::make_unique<ExactCoverSolver>();
    RandomSource random;
    random.Seed(seed);
    for (int step = 0; step < 150; ++step) {
      const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
      const int cell = random.Next() % 81;
      const int roll = random.Next() % 10;
      int digit = kCompleteGrid[cell] - '0';
      if (roll < 3) digit = 0;
      if (roll == 9) digit = random.Next() % 9 + 1;
      solver->SetCellDigit(cell / 9, cell % 9, digit);

      auto without = std::make_unique<ExactCoverSolver>(*solver);
      for (int k = 0; k < 3; ++k) without->RemoveRow(CandidateRow(random.Next() % 81, random.Next() % 9 + 1));
      without->Solve();
      const std::vector<uint16_t> candidates = PresentCandidates(*without);

      int32_t found[2 * 81];
      const int count = CountCandidateSolutions(candidates.data(), 2, found);
      ASSERT_EQ(count, without->solutionCount) << where;
      ExpectDistinctSolutions(found, count, candidates, where);
      int32_t any[81];
      EXPECT_EQ(CountCandidateSolutions(candidates.data(), 1, any), count > 0 ? 1 : 0) << where;
      EXPECT_EQ(CountCandidateSolutions(candidates.data(), 2, nullptr), count) << where;
    }
  }
}

// kCompleteGrid without the corners of two rectangles whose two digits can swap (each
// over two boxes): R1C4, R1C5, R4C4, R4C5 hold 6 7 / 7 6, and R2C8, R2C9, R7C8, R7C9
// hold 4 8 / 8 4. So two solutions with one rectangle open, four with both.
TEST(CandidateCounterTest, CountsUpToTheLimit) {
  const struct {
    std::vector<int> open;
    int solutions;
  } cases[] = {{{3, 4, 30, 31}, 2}, {{3, 4, 30, 31, 16, 17, 61, 62}, 4}};
  for (const auto& c : cases) {
    std::string board = kCompleteGrid;
    for (int cell : c.open) board[cell] = '.';
    const std::vector<uint16_t> candidates = BoardCandidates(board);
    int32_t found[8 * 81];
    for (int limit = 0; limit <= c.solutions + 2; ++limit) {
      const int count = CountCandidateSolutions(candidates.data(), limit, found);
      EXPECT_EQ(count, std::min(limit, c.solutions)) << c.solutions << " limit " << limit;
      ExpectDistinctSolutions(found, count, candidates, "limit " + std::to_string(limit));
    }
  }
}

TEST(CandidateCounterTest, BoardsWithoutSolution) {
  const struct {
    const char* what;
    std::string board;
  } cases[] = {
      {"two 5s in a row", "5.......5" + std::string(72, '.')},
      {"two 5s in a column", "5........" + std::string(63, '.') + "5........"},
      {"two 5s in a box", "5.........5" + std::string(70, '.')},
      // R1C9 has no candidate left: row 1 holds 1..8 and its column the 9.
      {"cell without a digit", "12345678." + std::string(18, '.') + "........9" + std::string(45, '.')},
      // Box 5 must hold 3, 4, 5 and 6 in three cells: the digits have no room.
      {"digits without room",
       ".....................5.....6.....453.............7.......3........6........4....."},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.board.size(), 81u) << c.what;
    const std::vector<uint16_t> candidates = BoardCandidates(c.board);
    int32_t found[2 * 81];
    EXPECT_EQ(CountCandidateSolutions(candidates.data(), 2, found), 0) << c.what;
  }
  std::vector<uint16_t> empty(81, 0x1ff);
  empty[40] = 0;
  EXPECT_EQ(CountCandidateSolutions(empty.data(), 2, nullptr), 0) << "a cell without candidates";
}

TEST(CandidateCounterTest, CompleteGridHasItselfOnlyAndHighBitsAreIgnored) {
  std::vector<uint16_t> candidates = BoardCandidates(kCompleteGrid);
  for (uint16_t& c : candidates) c = static_cast<uint16_t>(c | 0xfe00);
  int32_t found[2 * 81];
  ASSERT_EQ(CountCandidateSolutions(candidates.data(), 2, found), 1);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(found[i], kCompleteGrid[i] - '0') << i;
}

// The boards that send a plain search through long parts without a solution, so that the
// counter's deeper checks and its branching where the dead ends were come into play.
TEST(CandidateCounterTest, CountsTheHardBoardsLikeThePlainSearch) {
  for (int k = 0; k < kHardBoardCount; ++k) {
    const std::string answer = kHardBoards[k].answer;
    const int expected = answer == "none" ? 0 : answer.compare(0, 6, "unique") == 0 ? 1 : 2;
    const std::vector<uint16_t> candidates = BoardCandidates(kHardBoards[k].board);
    int32_t found[2 * 81];
    const int count = CountCandidateSolutions(candidates.data(), 2, found);
    EXPECT_EQ(count, expected) << kHardBoards[k].board;
    ExpectDistinctSolutions(found, count, candidates, kHardBoards[k].board);
  }
}

// Settling keeps every solution: the candidates only shrink, the count from the board is
// the count from the candidates, and a unique solution keeps its digits. False only for
// grids without a solution. Counting with a few more givens from the settled board gives
// the count of the candidates with those givens, whatever the givens: in open cells or
// settled ones, with digits the board still allows or not, a cell named twice.
TEST(CandidateCounterTest, SettledBoardsCountLikeTheirCandidates) {
  RandomSource random;
  random.Seed(41);
  int shrunk = 0, withGivens = 0;
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<uint16_t> candidates(81, 0x1ff);
    const int givens = 12 + random.Next() % 24;
    for (int k = 0; k < givens; ++k) {
      const int cell = random.Next() % 81;
      candidates[cell] = random.Next() % 4 == 0 ? Bit(random.Next() % 9 + 1) : Bit(kCompleteGrid[cell] - '0');
    }
    const std::string where = "trial " + std::to_string(trial);
    int32_t found[2 * 81];
    const int count = CountCandidateSolutions(candidates.data(), 2, found);
    auto board = std::make_unique<CandidateBoard>();
    if (!SettleCandidates(candidates.data(), board.get())) {
      EXPECT_EQ(count, 0) << where;
      continue;
    }
    for (int i = 0; i < 81; ++i) {
      EXPECT_EQ(board->candidates[i] & ~candidates[i], 0) << where << " cell " << i;
      shrunk += board->candidates[i] != candidates[i];
    }
    int32_t settled[2 * 81];
    EXPECT_EQ(CountSolutionsWith(*board, nullptr, nullptr, 0, 2, settled), count) << where;
    if (count == 1) {
      EXPECT_TRUE(Solves(found, std::vector<uint16_t>(board->candidates, board->candidates + 81))) << where;
    }

    int cells[4], digits[4];
    const int added = 1 + random.Next() % 4;
    std::vector<uint16_t> more = candidates;
    for (int k = 0; k < added; ++k) {
      cells[k] = k == 3 ? cells[0] : random.Next() % 81;
      digits[k] = random.Next() % 3 == 0 ? random.Next() % 9 + 1 : kCompleteGrid[cells[k]] - '0';
      if (k == 3) digits[k] = digits[0];
      more[cells[k]] = static_cast<uint16_t>(more[cells[k]] & Bit(digits[k]));
    }
    const int expected = CountCandidateSolutions(more.data(), 2, found);
    const int counted = CountSolutionsWith(*board, cells, digits, added, 2, settled);
    EXPECT_EQ(counted, expected) << where;
    ExpectDistinctSolutions(settled, counted, more, where);
    withGivens += expected > 0;
  }
  EXPECT_GT(shrunk, 100);
  EXPECT_GT(withGivens, 20);
}

}  // namespace
