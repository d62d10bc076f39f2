// Saved-puzzle file bytes into the decoder and, when accepted, into a live record recounted
// as a load does; what was accepted must save back to the same bytes once its flags read
// as 0 or 1.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/puzzle_state.h"
#include "io/puzzle_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static PuzzleState* live = new PuzzleState();  // one record, as in the game
  PuzzleBoard board;
  if (!DecodePuzzleFile(data, size, board)) return 0;
  live->board = board;
  live->SyncEngineAndSolve();
  uint8_t again[kPuzzleFileSize];
  EncodePuzzleFile(live->board, again);
  for (size_t i = 0; i < kPuzzleFileSize; ++i) {
    bool isFlag = i >= 324 && i < 1139 && !(i >= 1134 && i < 1138);
    uint8_t expected = isFlag ? data[i] != 0 : data[i];
    if (again[i] != expected) std::abort();
  }
  int32_t count = live->solver.solutionCount;
  if (count < 0 || count > 2) std::abort();
  return 0;
}
