// PlatformWaitEvent on every system: the deadline, over each system's wait for input.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/input_wait.h"
#include "platform/platform.h"

namespace {

bool WaitingSwitchedOffByTests() {
  static const bool off = [] {
    const char* value = std::getenv(kPlatformTestNoWaitingVariable);
    return value && std::strcmp(value, "1") == 0;
  }();
  return off;
}

}  // namespace

bool PlatformWaitEvent(PlatformWindow* window, int timeoutMilliseconds, PlatformEvent* event) {
  if (WaitingSwitchedOffByTests()) timeoutMilliseconds = 0;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  if (!window) {
    std::this_thread::sleep_until(deadline);
    return false;
  }
  for (;;) {
    if (PlatformPollEvent(window, event)) return true;
    // Rounded up, so that a fraction of a millisecond left is waited for, not spun on.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || !SystemWaitForInput(int(left))) return false;
  }
}
