// Feeds arbitrary bytes to rate, hint and explain as their standard input: every board
// with one solution, however odd (entries that leave a cell few candidates, givens in
// unusual places), is reasoned through to its end or to stuck, and each step printed. A
// crash, a sanitizer report or a path that does not end (a time-out) is a fault; so is a
// status other than success or a bad line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "cli/logic_commands.h"
#include "cli/puzzle_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* sink = std::fopen("/dev/null", "wb");
  if (size == 0 || sink == nullptr) return 0;
  for (int (*run)(FILE*, FILE*, FILE*) : {RunRate, RunHint, RunExplain}) {
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (in == nullptr) return 0;
    const int status = run(in, sink, sink);
    std::fclose(in);
    if (status != kExitOk && status != kExitBadInput) std::abort();
  }
  return 0;
}
