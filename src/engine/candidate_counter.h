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

// Takes out of `candidates` the digits that no solution can have where they stand (those
// that singles rule out, a cell's or a unit digit's last place, to a fixpoint), so a
// later count from them finds exactly the solutions it would have found before. False
// when that shows there is no solution; `candidates` is then unspecified. The caller
// owns the array.
bool NarrowCandidates(uint16_t candidates[81]);
