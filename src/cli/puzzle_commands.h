#pragma once
#include <cstdint>
#include <cstdio>

#include "engine/exact_cover_solver.h"

// Exit statuses of quorix-puzzle.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;  // a line that is not a puzzle, or output that failed
constexpr int kExitUsage = 2;

struct GenerateOptions {
  int symmetryType = 0;  // 0 asymmetric .. 5 custom
  int difficulty = 1;    // 0 easy, 1 normal, 2 hard
  long long count = 1;
  uint32_t seed = 0;
};

// Prints `options.count` generated puzzles to `out`, one line of 81 characters each
// ('1'..'9' givens, '.' empty), from one fresh puzzle record and one seeding.
int RunGenerate(const GenerateOptions& options, FILE* out);

// Answers each puzzle line of `in` on `out` ("none", "unique <digits>", "many <digits>",
// or "error" with a message naming the line on `err`), stopping at the first failed write.
// Returns kExitBadInput when any line was bad or the output could not be written, else
// kExitOk.
int RunSolve(FILE* in, FILE* out, FILE* err);

// Answers puzzles as a freshly built solver would, however many it has answered before:
// it keeps a copy of the new matrix and returns to it before each puzzle.
class FreshPuzzleSolver {
 public:
  FreshPuzzleSolver();
  // Imposes `digits` (0 = empty) on the fresh matrix in cell order and solves.
  // Returns solutionCount (0, 1, 2); `solution` gets solutionDigits when it is not 0.
  int Answer(const int32_t digits[81], int32_t solution[81]);

 private:
  ExactCoverSolver fresh_;
  ExactCoverSolver work_;
};
