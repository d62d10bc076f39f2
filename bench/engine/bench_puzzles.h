#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/puzzle_state.h"

// Boards the benchmarks share.
extern const char kCompleteGrid[];
extern const char kContradictoryGrid[];  // two 5s in the first row
extern const char kSparseGrid[];         // four givens that the search takes long to count

// A record whose engine holds `board` (81 cells, '.' empty), copied as the game copies it.
std::unique_ptr<PuzzleState> StateWithBoard(const std::string& board);
// `count` puzzles of one type and difficulty from consecutive seeds starting at `firstSeed`.
std::vector<std::string> GeneratedBoards(int type, int difficulty, int count, unsigned firstSeed);
