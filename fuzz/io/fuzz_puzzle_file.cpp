// Saved-puzzle file bytes into the decoder and, when accepted, into a live record; what
// was accepted must save back to the same bytes once its flags read as 0 or 1.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "io/puzzle_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static PuzzleState* live = new PuzzleState();  // one record, as in the game
  SavedPuzzle saved;
  if (!DecodePuzzleFile(data, size, saved)) return 0;
  ApplySavedPuzzle(saved, *live);
  uint8_t again[kPuzzleFileSize];
  EncodePuzzleFile(*live, again);
  for (size_t i = 0; i < kPuzzleFileSize; ++i) {
    bool isFlag = i >= 324 && i < 1139 && !(i >= 1134 && i < 1138);
    uint8_t expected = isFlag ? data[i] != 0 : data[i];
    if (again[i] != expected) std::abort();
  }
  int32_t count = live->solver.solutionCount;
  if (count < 0 || count > 2) std::abort();
  return 0;
}
