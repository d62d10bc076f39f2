#include "cli/puzzle_commands.h"

#include <cstring>

#include "cli/puzzle_line.h"
#include "engine/fly_in_draws.h"
#include "engine/puzzle_state.h"
#include "engine/random_source.h"

namespace {

void FormatGrid(const int32_t digits[81], char empty, char* out) {
  for (int i = 0; i < 81; ++i) out[i] = digits[i] > 0 ? static_cast<char>('0' + digits[i]) : empty;
}

int FinishOutput(FILE* out, int status) {
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(stderr, "quorix-puzzle: could not write the output\n");
    return kExitBadInput;
  }
  return status;
}

}  // namespace

int RunGenerate(const GenerateOptions& options, FILE* out) {
  // The record holds a whole solver; keep it off the stack.
  PuzzleState* state = new PuzzleState();
  RandomSource random;
  random.Seed(options.seed);
  float flyIn[81][3];
  char line[82];
  line[81] = '\n';
  int status = kExitOk;
  long long printed = 0;
  long long misses = 0;
  while (printed < options.count && !std::ferror(out)) {
    state->GeneratePuzzle(options.symmetryType, options.difficulty, random);
    // The game's pieces fly in after each new puzzle; their draws come before the next one.
    DrawFlyInAngles(random, flyIn);
    state->SyncEngineAndSolve();
    if (options.byRating && RatePuzzle(state->board.cellDigits).rating != options.rating) {
      if (++misses < kMaxRatingMisses) continue;
      std::fprintf(stderr, "quorix-puzzle: no %s puzzle in %lld in a row; stopped after %lld of %lld\n",
                   RatingName(options.rating), kMaxRatingMisses, printed, options.count);
      status = kExitBadInput;
      break;
    }
    misses = 0;
    FormatGrid(state->board.cellDigits, '.', line);
    std::fwrite(line, 1, sizeof line, out);
    ++printed;
  }
  delete state;
  return FinishOutput(out, status);
}

FreshPuzzleSolver::FreshPuzzleSolver() : work_(fresh_) {}

int FreshPuzzleSolver::Answer(const int32_t digits[81], int32_t solution[81]) {
  // Only which rows are present, and so the links and sizes, change between searches;
  // copying them back is all it takes to return to the new matrix.
  work_.CopyMatrixFrom(fresh_);
  for (int i = 0; i < 81; ++i) {
    if (digits[i] > 0) work_.SetCellDigit(i / 9, i % 9, digits[i]);
  }
  work_.Solve();
  if (work_.solutionCount > 0) std::memcpy(solution, work_.solutionDigits, sizeof work_.solutionDigits);
  return work_.solutionCount;
}

int AnswerPuzzleLines(FILE* in, FILE* out, FILE* err, PuzzleAnswer answer, void* context) {
  InputLine* line = new InputLine();
  long long lineNumber = 0;
  int status = kExitOk;
  // Once a write has failed (the reader has gone, with SIGPIPE ignored) nothing more can
  // reach anyone: stop reading and answering.
  while (!std::ferror(out) && ReadInputLine(in, line)) {
    ++lineNumber;
    int32_t digits[81];
    char message[kLineMessageSize];
    if (!ParseInputLine(*line, digits, message)) {
      std::fputs("error\n", out);
      std::fprintf(err, "quorix-puzzle: line %lld: %s\n", lineNumber, message);
      status = kExitBadInput;
      continue;
    }
    answer(digits, out, context);
  }
  delete line;
  if (std::ferror(in)) {
    std::fprintf(err, "quorix-puzzle: could not read the input\n");
    status = kExitBadInput;
  }
  return FinishOutput(out, status);
}

namespace {

void AnswerSolve(const int32_t digits[81], FILE* out, void* context) {
  FreshPuzzleSolver* solver = static_cast<FreshPuzzleSolver*>(context);
  int32_t solution[81];
  static const char* const kAnswers[] = {"none\n", "unique ", "many "};
  const int count = solver->Answer(digits, solution);
  std::fputs(kAnswers[count], out);
  if (count > 0) {
    char grid[82];
    FormatGrid(solution, '0', grid);
    grid[81] = '\n';
    std::fwrite(grid, 1, sizeof grid, out);
  }
}

}  // namespace

int RunSolve(FILE* in, FILE* out, FILE* err) {
  FreshPuzzleSolver* solver = new FreshPuzzleSolver();
  const int status = AnswerPuzzleLines(in, out, err, AnswerSolve, solver);
  delete solver;
  return status;
}
