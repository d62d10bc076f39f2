/*
 * Builds the scene's texts in the caller's buffer. The status and result texts start from an empty
 * string and grow through Append, which finds the end each time; ComposePencilText writes its
 * characters directly. A size of 0 leaves the buffer untouched.
 */
#include "scene/game_texts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/symmetry_orbits.h"

namespace {

// Appends `text` to the zero-terminated `out`, cutting it short at the buffer's end.
void Append(char* out, size_t size, const char* text) {
  size_t used = std::strlen(out);
  // Stops when only the terminator's byte is left, which also keeps size - used from wrapping
  // below zero.
  if (used + 1 >= size) return;
  std::snprintf(out + used, size - used, "%s", text);
}

void AppendTime(char* out, size_t size, float elapsedSeconds) {
  uint32_t s = WholeSeconds(elapsedSeconds);
  char line[40];
  // 125 whole seconds give "2:05"; minutes are not split into hours, so 3725 seconds give "62:05".
  std::snprintf(line, sizeof line, "Time elapsed: %u:%02u", unsigned(s / 60), unsigned(s % 60));
  Append(out, size, line);
}

const char* Pick(const char* const* table, int count, int index) {
  // An index outside the table adds no text instead of reading past its end.
  return index >= 0 && index < count ? table[index] : "";
}

}  // namespace

void ComposeStatusText(char* out, size_t size, int difficulty, int symmetryType, bool solved,
                       int solutionCount, float elapsedSeconds) {
  static const char* const kDifficulty[] = {"Easy, ", "Normal, ", "Hard, "};
  static const char* const kType[] = {"asymmetric\n", "rotational symmtr\n", "central symmtr\n",
                                      "vertical symmtr\n", "horizontal symmtr\n"};
  if (size == 0) return;
  // Append measures the text already there, so the buffer must hold a terminated string before the
  // first call.
  out[0] = '\0';
  if (symmetryType == kSymmetryCustom) {
    Append(out, size, "Custom puzzle\n");
  } else {
    Append(out, size, Pick(kDifficulty, 3, difficulty));
    Append(out, size, Pick(kType, 5, symmetryType));
  }
  // A solved board hides the solution count, and a negative count adds no line at all.
  if (solved)
    Append(out, size, "Puzzle solved.\n");
  else if (solutionCount >= 2)
    Append(out, size, "Many solutions exist.\n");
  else if (solutionCount == 1)
    Append(out, size, "Unique solution exists.\n");
  else if (solutionCount == 0)
    Append(out, size, "There is no solution.\n");
  AppendTime(out, size, elapsedSeconds);
}

void ComposeEndOfGameText(char* out, size_t size, int difficulty, int symmetryType,
                          float elapsedSeconds) {
  static const char* const kRating[] = {"Well done!\n\nPuzzle rating: Easy\n",
                                        "Well done!\n\nPuzzle rating: Normal\n",
                                        "Well done!\n\nPuzzle rating: Hard\n"};
  // Custom puzzles have an entry in this table, whereas ComposeStatusText handles them before its
  // lookup.
  static const char* const kType[] = {"Puzzle type: asymmetric\n", "Puzzle type: rotational\n",
                                      "Puzzle type: central\n",    "Puzzle type: vertical\n",
                                      "Puzzle type: horizontal\n", "Puzzle type: custom\n"};
  if (size == 0) return;
  out[0] = '\0';
  Append(out, size, Pick(kRating, 3, difficulty));
  Append(out, size, Pick(kType, 6, symmetryType));
  AppendTime(out, size, elapsedSeconds);
}

void ComposePencilText(char* out, size_t size, const uint8_t marks[9]) {
  if (size == 0) return;
  size_t used = 0;
  int shown = 0;
  for (int digit = 1; digit <= 9; ++digit) {
    if (!marks[digit - 1]) continue;
    // Each write leaves one byte free for the terminator after the loop.
    if (used + 1 < size) out[used++] = char('0' + digit);
    // Marks for 1, 2, 3, 4, 5 and 7 give "12345", a newline, then "7"; exactly five marks still
    // end in the newline.
    if (++shown == 5 && used + 1 < size) out[used++] = '\n';
  }
  out[used] = '\0';
}
