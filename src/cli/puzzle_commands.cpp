#include "puzzle_commands.h"

#include <cstring>

#include "puzzle_line.h"
#include "puzzle_state.h"
#include "random_source.h"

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
  ProgramRandom().Seed(options.seed);
  char line[82];
  line[81] = '\n';
  for (long long n = 0; n < options.count && !std::ferror(out); ++n) {
    state->GeneratePuzzle(options.symmetryType, options.difficulty);
    state->SyncEngineAndSolve();
    FormatGrid(state->cellDigits, '.', line);
    std::fwrite(line, 1, sizeof line, out);
  }
  delete state;
  return FinishOutput(out, kExitOk);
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

namespace {

constexpr size_t kLineBufferSize = 512;

// One input line: its first bytes, and how long it is up to its last byte that is not
// white space (which may lie beyond what was kept).
struct InputLine {
  char text[kLineBufferSize];
  size_t kept = 0;
  size_t contentLength = 0;
};

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Reads up to the next newline (dropped) or the end of the input; false when the input
// had nothing left. Keeps memory bounded however long the line is.
bool ReadLine(FILE* in, InputLine* line) {
  line->kept = 0;
  line->contentLength = 0;
  size_t length = 0;
  int c;
  while ((c = getc_unlocked(in)) != EOF && c != '\n') {
    if (line->kept < kLineBufferSize) line->text[line->kept++] = static_cast<char>(c);
    ++length;
    if (!IsBlank(c)) line->contentLength = length;
  }
  return c != EOF || length > 0;
}

bool ParseInputLine(const InputLine& line, int32_t digits[81], char message[kLineMessageSize]) {
  if (line.contentLength > line.kept) {
    std::snprintf(message, kLineMessageSize, "expected 81 cells, found %zu", line.contentLength);
    return false;
  }
  return ParsePuzzleLine(line.text, line.kept, digits, message);
}

}  // namespace

int RunSolve(FILE* in, FILE* out, FILE* err) {
  FreshPuzzleSolver* solver = new FreshPuzzleSolver();
  InputLine* line = new InputLine();
  long long lineNumber = 0;
  int status = kExitOk;
  while (ReadLine(in, line)) {
    ++lineNumber;
    int32_t digits[81];
    char message[kLineMessageSize];
    if (!ParseInputLine(*line, digits, message)) {
      std::fputs("error\n", out);
      std::fprintf(err, "quorix-puzzle: line %lld: %s\n", lineNumber, message);
      status = kExitBadInput;
      continue;
    }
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
  delete line;
  delete solver;
  if (std::ferror(in)) {
    std::fprintf(err, "quorix-puzzle: could not read the input\n");
    status = kExitBadInput;
  }
  return FinishOutput(out, status);
}
