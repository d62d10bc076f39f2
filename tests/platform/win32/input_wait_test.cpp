// The Win32 wait behind PlatformWaitEvent, on the thread's own message queue: it needs no
// window, so it runs under Wine with no display. The Xvfb test of the Linux build covers
// the event side; the whole game under Wine covers the window's.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/input_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes whatever an earlier case left in the queue.
void EmptyQueue() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

// The bounds are far apart on purpose: the cases test when a wait ends, not how fast.
TEST(SystemWaitForInput, AnEmptyQueueWaitsOutTheTimeout) {
  EmptyQueue();
  auto start = Clock::now();
  EXPECT_FALSE(SystemWaitForInput(150));
  // Windows' waits may end up to a tick early.
  EXPECT_GE(MillisecondsSince(start), 130.0);
}

TEST(SystemWaitForInput, AMessagePostedMeanwhileEndsALongWait) {
  EmptyQueue();
  DWORD waiter = GetCurrentThreadId();
  std::thread poster([waiter] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PostThreadMessageW(waiter, WM_APP, 0, 0);
  });
  auto start = Clock::now();
  EXPECT_TRUE(SystemWaitForInput(30000));
  EXPECT_LT(MillisecondsSince(start), 20000.0);
  poster.join();
  EmptyQueue();
}

// A look at the queue that leaves the message there makes it old news to a plain wait,
// which would then sleep through it.
TEST(SystemWaitForInput, AMessageSeenButLeftInTheQueueEndsTheWaitAtOnce) {
  EmptyQueue();
  ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0));
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
  auto start = Clock::now();
  EXPECT_TRUE(SystemWaitForInput(30000));
  EXPECT_LT(MillisecondsSince(start), 20000.0);
  EmptyQueue();
}

}  // namespace
