#pragma once

// Boards on which the plain dancing-links search wanders longest through parts without a
// solution before its answer, found by bench/engine/worst_solve_search.cpp, and boards
// that the same hill-climb found slowest for the search that skips those parts. Each
// with the plain search's answer on a new matrix, as `quorix-puzzle solve` printed it:
// "none", or "unique" or "many" and the first solution found.
struct HardBoard {
  const char* board;   // 81 cells, '.' empty
  const char* answer;
};

extern const HardBoard kHardBoards[];
extern const int kHardBoardCount;
