// WriteFileAtomically and ReadSmallFile on Windows, where the C library's rename refuses
// to replace a file and narrow paths are not UTF-8.
#include "atomic_file.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"
#include "small_file_read.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A player's folder may have any name: paths are UTF-8 in the game, wide at the system.
TEST(WriteFileAtomically, WritesAndReadsUnderNamesBeyondAscii) {
  ScratchDirectory dir;
  const std::string name = "Sp\xC3\xBCle \xE6\x95\xB0\xE7\x8B\xAC.qrx";  // "Spüle 数独.qrx"
  std::string path = dir.File(name.c_str());
  const Bytes data = {9, 8, 7, 6};
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), data.data(), data.size()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
  uint8_t buffer[16];
  size_t length = 0;
  ASSERT_TRUE(ReadSmallFile(path.c_str(), buffer, sizeof buffer, &length));
  EXPECT_EQ(Bytes(buffer, buffer + length), data);
}

TEST(WriteFileAtomically, FailedPathsWriteNothing) {
  ScratchDirectory dir;
  const Bytes fresh(100, 1);
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/dir.bin").c_str(), fresh.data(), fresh.size()));
  EXPECT_FALSE(WriteFileAtomically("", fresh.data(), fresh.size()));
  EXPECT_FALSE(WriteFileAtomically(nullptr, fresh.data(), fresh.size()));
  // Bytes that are not UTF-8 would name some other file.
  EXPECT_FALSE(WriteFileAtomically(dir.File("bad\xFF.bin").c_str(), fresh.data(), fresh.size()));
  // A folder in the way: the temporary is written, the replacement fails.
  std::string folder = dir.File("folder");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  EXPECT_FALSE(WriteFileAtomically(folder.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

TEST(ReadSmallFile, ReadsUpToTheCapacityAndRefusesWhatIsNoFile) {
  ScratchDirectory dir;
  std::string path = dir.File("five.bin");
  WriteBytes(path, {1, 2, 3, 4, 5});
  uint8_t buffer[8];
  size_t length = 99;
  ASSERT_TRUE(ReadSmallFile(path.c_str(), buffer, 3, &length));
  EXPECT_EQ(length, 3u);
  ASSERT_TRUE(ReadSmallFile(path.c_str(), buffer, sizeof buffer, &length));
  EXPECT_EQ(Bytes(buffer, buffer + length), (Bytes{1, 2, 3, 4, 5}));
  for (std::string bad : {dir.File("absent.bin"), dir.path()}) {
    EXPECT_FALSE(ReadSmallFile(bad.c_str(), buffer, sizeof buffer, &length)) << bad;
    EXPECT_EQ(length, 0u);
  }
  EXPECT_FALSE(ReadSmallFile(nullptr, buffer, sizeof buffer, &length));
}

}  // namespace
