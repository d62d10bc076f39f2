#include "cli/step_text.h"

#include <algorithm>
#include <cstdio>

namespace {

// Appends to a fixed buffer, cutting what does not fit; `length` stays below `size`.
struct TextWriter {
  char* text;
  size_t size;
  size_t length = 0;

  void Add(const char* words) {
    while (*words != '\0' && length + 1 < size) text[length++] = *words++;
    text[length] = '\0';
  }

  void AddNumber(long number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%ld", number);
    Add(digits);
  }

  // " r3c7" for cell 24.
  void AddCell(int cell) {
    const char name[] = {' ', 'r', static_cast<char>('1' + cell / 9), 'c', static_cast<char>('1' + cell % 9), '\0'};
    Add(name);
  }

  void AddCells(const int8_t cells[], int count, int capacity) {
    for (int i = 0; i < std::min(count, capacity); ++i) AddCell(cells[i]);
  }
};

}  // namespace

size_t FormatStep(const LogicStep& step, char text[kStepTextSize]) {
  TextWriter writer{text, kStepTextSize};
  writer.Add(TechniqueName(step.technique));
  if (step.placedCell >= 0) {
    writer.Add(" place");
    writer.AddCell(step.placedCell);
    writer.Add("=");
    writer.AddNumber(step.digit);
  } else {
    writer.Add(" remove ");
    writer.AddNumber(step.digit);
    writer.Add(" from");
    writer.AddCells(step.removedCells, step.removedCount, static_cast<int>(sizeof step.removedCells));
  }
  writer.Add(" by");
  writer.AddCells(step.proofCells, step.proofCount, kMaxProofCells);
  return writer.length;
}

size_t FormatRating(const RatingResult& result, char text[kRatingTextSize]) {
  TextWriter writer{text, kRatingTextSize};
  writer.Add(RatingName(result.rating));
  if (result.rating == PuzzleRating::kNone || result.rating == PuzzleRating::kMany) return writer.length;
  writer.Add(" ");
  if (result.path.stuck) {
    writer.Add("stuck");
  } else {
    writer.Add(result.path.hardest < 0 ? "none" : TechniqueName(static_cast<Technique>(result.path.hardest)));
  }
  writer.Add(" ");
  writer.AddNumber(result.path.steps);
  return writer.length;
}
