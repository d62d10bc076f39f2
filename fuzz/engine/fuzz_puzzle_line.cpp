// Feeds arbitrary bytes to the solve command's line parser, and any line it accepts to
// the solver (bounded: a line with fewer than 17 givens is only parsed, since sparse
// boards can take the plain search a long while and would only slow the fuzzer down).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "puzzle_commands.h"
#include "puzzle_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FreshPuzzleSolver* solver = new FreshPuzzleSolver();
  int32_t digits[81];
  char message[kLineMessageSize];
  const char* text = reinterpret_cast<const char*>(data);
  if (!ParsePuzzleLine(text, size, digits, message)) {
    if (std::memchr(message, '\0', kLineMessageSize) == nullptr || message[0] == '\0') std::abort();
    return 0;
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
  return 0;
}
