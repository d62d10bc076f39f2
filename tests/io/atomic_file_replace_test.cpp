// WriteFileAtomically on every system: a file is made, then replaced, and nothing else
// stays in its folder. The cases that depend on the system's files are in
// atomic_file_test.cpp and win32/atomic_file_test.cpp, the order of the flushes on Linux in
// atomic_file_flush_test.cpp.
#include "io/atomic_file.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(WriteFileAtomically, CreatesAndReplacesWithNothingLeftBeside) {
  ScratchDirectory dir;
  std::string path = dir.File("out.bin");
  const Bytes first(3000, 0x11), second = {1, 2, 3};
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), first.data(), first.size()));
  EXPECT_EQ(ReadBytes(path), first);
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), second.data(), second.size()));
  EXPECT_EQ(ReadBytes(path), second);
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), nullptr, 0));
  EXPECT_EQ(ReadBytes(path), Bytes());
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.bin"});
}

}  // namespace
