#pragma once
#include <cstdint>

// Symmetry types of generated puzzles and the orbits of cells that are filled and
// emptied together. Type: 0 asymmetric, 1 rotational, 2 central, 3 vertical,
// 4 horizontal, 5 custom.
constexpr int kSymmetryCustom = 5;
constexpr int kMaxOrbitCells = 4;

// Number of orbit positions of `symmetryType` (0 for custom and unknown types).
int OrbitPositionCount(int symmetryType);
// Writes the cell indexes of orbit `position`, first cell first, into `cells`; returns
// how many (1, 2 or 4; a cell may repeat where the orbit meets the symmetry's centre).
int OrbitCells(int symmetryType, int position, int cells[kMaxOrbitCells]);
// Target number of givens for the type and difficulty (0..2); 0 for custom or unknown.
int TargetGivens(int symmetryType, int difficulty);
// The pattern (1..4) that the givens flagged in `givenFlags` follow, every orbit of it
// all given or all empty; the first in type order when several fit (a rotational pattern
// is central too); 0, asymmetric, when none does.
int SymmetryOfGivens(const uint8_t givenFlags[81]);
