// Feeds arbitrary bytes to the solve command's input reading: split into lines and parsed
// as the tool does, and each accepted line solved, however sparse (a board that took the
// search long would show as a time-out), with the count checked against the candidate
// counter's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/puzzle_commands.h"
#include "cli/puzzle_line.h"
#include "engine/candidate_counter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FreshPuzzleSolver* solver = new FreshPuzzleSolver();
  static InputLine* line = new InputLine();
  if (size == 0) return 0;
  FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (in == nullptr) return 0;
  while (ReadInputLine(in, line)) {
    if (line->kept > kLineBufferSize) std::abort();
    int32_t digits[81];
    char message[kLineMessageSize];
    if (!ParseInputLine(*line, digits, message)) {
      if (std::memchr(message, '\0', kLineMessageSize) == nullptr || message[0] == '\0') std::abort();
      continue;
    }
    uint16_t candidates[81];
    for (int i = 0; i < 81; ++i) {
      if (digits[i] < 0 || digits[i] > 9) std::abort();
      candidates[i] = static_cast<uint16_t>(digits[i] > 0 ? 1u << (digits[i] - 1) : 0x1ffu);
    }
    int32_t solution[81];
    const int count = solver->Answer(digits, solution);
    if (count < 0 || count > 2 || count != CountCandidateSolutions(candidates, 2, nullptr)) std::abort();
  }
  std::fclose(in);
  return 0;
}
