// Feeds arbitrary bytes to the solve command's input reading: split into lines and parsed
// as the tool does, and each accepted line with at least 17 givens solved (sparser
// boards can take the search a long while and would only slow the fuzzer down).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/puzzle_commands.h"
#include "cli/puzzle_line.h"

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
    int givens = 0;
    for (int d : digits) {
      if (d < 0 || d > 9) std::abort();
      givens += d > 0;
    }
    if (givens >= 17) {
      int32_t solution[81];
      const int count = solver->Answer(digits, solution);
      if (count < 0 || count > 2) std::abort();
    }
  }
  std::fclose(in);
  return 0;
}
