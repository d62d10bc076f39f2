#pragma once
#include <cstdint>

// A solution counter over the candidate digits of each cell, for questions whose answer
// is a count: how many solutions a grid has (0, 1, or at least `limit`), or one solution
// of it. Every solution has exactly one candidate per cell and each digit once in every
// row, column and box, so its counts are those of the exact-cover search on the same
// candidate rows; which solution it finds first is its own.
//
// Candidates are per cell, bit d - 1 for digit d (a given is a cell with one candidate).

// Counts the solutions up to `limit` and writes the ones found into `solutions`, 81
// digits each, room for `limit` of them (may be null to count only). The caller owns
// both arrays.
int CountCandidateSolutions(const uint16_t candidates[81], int limit, int32_t solutions[]);

// A grid as the counter holds it: every cell's candidates (one, its digit, once the cell
// is assigned), the digits assigned in each unit (rows 0..8, columns 9..17, boxes
// 18..26) and the cells still open.
struct CandidateBoard {
  uint16_t candidates[81];
  uint16_t placed[27];
  uint64_t open[2];

  bool IsOpen(int cell) const { return (open[cell >> 6] >> (cell & 63)) & 1; }
  bool Complete() const { return (open[0] | open[1]) == 0; }
  void Close(int cell) { open[cell >> 6] &= ~(1ull << (cell & 63)); }
};

// Settles the grid given as candidates into `board`: takes out the digits that no
// solution can have where they stand (those that singles rule out, a cell's or a unit
// digit's last place, to a fixpoint), so that counts from it find exactly the solutions
// of the grid. False when that shows there is no solution; `board` is then unspecified.
// The caller owns both.
bool SettleCandidates(const uint16_t candidates[81], CandidateBoard* board);

// Counts, up to `limit`, the solutions of the settled grid `board` with digits[k] (1..9)
// added in cells[k] (0..80) for k < `count`, and writes the ones found into `solutions` as
// CountCandidateSolutions does. Many grids that each add a few givens to one grid are
// counted faster from its board, settled once, than from their candidates.
int CountSolutionsWith(const CandidateBoard& board, const int cells[], const int digits[], int count,
                       int limit, int32_t solutions[]);
