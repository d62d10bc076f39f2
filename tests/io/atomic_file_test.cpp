#include "atomic_file.h"

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(WriteFileAtomically, NewFileGetsTheUsualPermissions) {
  ScratchDirectory dir;
  std::string path = dir.File("out.bin");
  mode_t previous = umask(022);
  const Bytes data = {7};
  bool written = WriteFileAtomically(path.c_str(), data.data(), data.size());
  umask(previous);
  ASSERT_TRUE(written);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(WriteFileAtomically, FailedPathsWriteNothing) {
  ScratchDirectory dir;
  const Bytes fresh(100, 1);
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/dir.bin").c_str(), fresh.data(), fresh.size()));
  EXPECT_FALSE(WriteFileAtomically("", fresh.data(), fresh.size()));
  std::string longPath = dir.File(std::string(5000, 'n').c_str());
  EXPECT_FALSE(WriteFileAtomically(longPath.c_str(), fresh.data(), fresh.size()));
  // A directory in the way: the temporary is written, the rename fails.
  std::string folder = dir.File("folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  EXPECT_FALSE(WriteFileAtomically(folder.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

// Stands in for a full disk: the kernel refuses to grow any file past a few bytes.
TEST(WriteFileAtomically, FailedWriteLeavesTheOldFileAndNoTemporary) {
  ScratchDirectory dir;
  std::string path = dir.File("keep.bin");
  const Bytes old = {9, 9, 9}, fresh(100, 1);
  WriteBytes(path, old);
  struct rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  struct rlimit small = previous;
  small.rlim_cur = 10;
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = WriteFileAtomically(path.c_str(), fresh.data(), fresh.size());
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.bin"});
}

TEST(WriteFileAtomically, UnwritableFolderLeavesTheOldFile) {
  ScratchDirectory dir;
  std::string path = dir.File("keep.bin");
  const Bytes old = {9, 9, 9}, fresh(100, 1);
  WriteBytes(path, old);
  ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
  if (access(dir.path().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind for root";
  EXPECT_FALSE(WriteFileAtomically(path.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.bin"});
}

}  // namespace
