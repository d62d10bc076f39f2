#pragma once
#include <cstdint>
#include <cstdio>

#include "engine/exact_cover_solver.h"
#include "engine/logical_solver.h"

// Exit statuses of quorix-puzzle.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;  // a line that is not a puzzle, failed output, a rating that never came
constexpr int kExitUsage = 2;

struct GenerateOptions {
  int symmetryType = 0;  // 0 asymmetric .. 5 custom
  int difficulty = 1;    // 0 easy, 1 normal, 2 hard
  long long count = 1;
  uint32_t seed = 0;
  bool byRating = false;  // print only the puzzles rated `rating`
  PuzzleRating rating = PuzzleRating::kEasy;
};

// Puzzles of another rating in a row after which generate --rating gives up. The rarest
// rating of a type and difficulty that has them all, moderate among central
// easy puzzles, comes about once in 800 (64 in 50000, the longest gap 3270); missing it
// 20000 times in a row happens about once in 10^11. Empty custom boards have no rating.
constexpr long long kMaxRatingMisses = 20000;

// Prints `options.count` generated puzzles to `out`, one line of 81 characters each
// ('1'..'9' givens, '.' empty), from one fresh puzzle record and one seeding. By rating,
// every puzzle is still generated but only those of the rating are printed and counted;
// after kMaxRatingMisses others in a row it gives up with a message and kExitBadInput.
int RunGenerate(const GenerateOptions& options, FILE* out);

// Answers one puzzle of a line of input on `out`; `context` is the command's.
using PuzzleAnswer = void (*)(const int32_t digits[81], FILE* out, void* context);

// Reads `in` line by line and calls `answer` for each puzzle; a line that is not a puzzle
// gets "error" on `out` and a message naming the line on `err`. Stops at the first failed
// write. Returns kExitBadInput when any line was bad or the input could not be read or the
// output written, else kExitOk.
int AnswerPuzzleLines(FILE* in, FILE* out, FILE* err, PuzzleAnswer answer, void* context);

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
