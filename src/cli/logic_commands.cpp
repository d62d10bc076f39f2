/*
 * Answers puzzle lines with ratings, hints and whole solving paths. AnswerPuzzleLines reads the
 * input and calls one answer function per valid line, which formats its text into a local buffer
 * and writes it by length. Hints and paths are given only for boards with exactly one solution, so
 * the solutions are counted before the logic grid is started.
 */
#include "cli/logic_commands.h"

#include "cli/puzzle_commands.h"
#include "cli/step_text.h"
#include "engine/logical_solver.h"

namespace {

void PutLine(const char* text, size_t length, FILE* out) {
  std::fwrite(text, 1, length, out);
  std::fputc('\n', out);
}

void PutRating(const RatingResult& result, FILE* out) {
  char text[kRatingTextSize];
  PutLine(text, FormatRating(result, text), out);
}

void PutStep(const LogicStep& step, FILE* out) {
  char text[kStepTextSize];
  PutLine(text, FormatStep(step, text), out);
}

void AnswerRate(const int32_t digits[81], FILE* out, void*) { PutRating(RatePuzzle(digits), out); }

// "none" or "many" for a board without a unique solution, as its rating says; true when
// it was one of them.
bool PutCountAnswer(const int32_t digits[81], FreshPuzzleSolver* solver, FILE* out) {
  int32_t solution[81];
  const int count = solver->Answer(digits, solution);
  if (count == 1) return false;
  RatingResult result;
  // FormatRating reads nothing but the rating for these two, so the path needs no filling in.
  result.rating = count == 0 ? PuzzleRating::kNone : PuzzleRating::kMany;
  PutRating(result, out);
  return true;
}

void AnswerHint(const int32_t digits[81], FILE* out, void* context) {
  if (PutCountAnswer(digits, static_cast<FreshPuzzleSolver*>(context), out)) return;
  LogicGrid grid;
  StartLogicGrid(digits, &grid);
  grid.oneSolution = true;  // counted just now
  LogicStep step;
  if (FindNextStep(grid, &step)) {
    PutStep(step, out);
  } else {
    // A full board has no next step either, so it must be told apart from a stuck one.
    std::fputs(LogicGridFull(grid) ? "solved\n" : "stuck\n", out);
  }
}

void PutVisitedStep(const LogicStep& step, const LogicGrid&, void* out) { PutStep(step, static_cast<FILE*>(out)); }

void AnswerExplain(const int32_t digits[81], FILE* out, void*) {
  const RatingResult result = RatePuzzle(digits);
  // Boards without a unique solution get the rating line alone; a stuck one still shows the steps
  // found.
  if (result.rating != PuzzleRating::kNone && result.rating != PuzzleRating::kMany) {
    LogicGrid grid;
    StartLogicGrid(digits, &grid);
    grid.oneSolution = true;  // as the rating counted
    SolveByLogic(&grid, PutVisitedStep, out);
  }
  PutRating(result, out);
}

}  // namespace

int RunRate(FILE* in, FILE* out, FILE* err) { return AnswerPuzzleLines(in, out, err, AnswerRate, nullptr); }

int RunHint(FILE* in, FILE* out, FILE* err) {
  // Holds two solver matrices, so it lives on the heap, and one serves every line through
  // `context`.
  FreshPuzzleSolver* solver = new FreshPuzzleSolver();
  const int status = AnswerPuzzleLines(in, out, err, AnswerHint, solver);
  delete solver;
  return status;
}

int RunExplain(FILE* in, FILE* out, FILE* err) { return AnswerPuzzleLines(in, out, err, AnswerExplain, nullptr); }
