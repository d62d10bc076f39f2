// When WriteFileAtomically flushes what to the disk. This program puts its own fsync in
// front of the C library's: each call is recorded, with what it flushes and what the file
// being replaced holds at that moment, and then passed on to the kernel.
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/atomic_file.h"
#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Flush {
  ino_t inode;
  bool folder;
  Bytes replacedHolds;  // the bytes at the replaced file's path when it was called
};

std::vector<Flush> flushes;
std::string replacedPath;
bool folderFlushesFail = false;

ino_t InodeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

extern "C" int fsync(int fd) {
  struct stat info;
  if (fstat(fd, &info) == 0) {
    flushes.push_back({info.st_ino, S_ISDIR(info.st_mode), ReadBytes(replacedPath)});
    if (folderFlushesFail && S_ISDIR(info.st_mode)) {
      errno = EIO;
      return -1;
    }
  }
  return int(syscall(SYS_fsync, fd));
}

namespace {

// The new bytes reach the disk before the rename; the folder that holds the renamed file,
// which for a link is the folder of the file it names, follows after it.
TEST(WriteFileAtomically, FlushesTheBytesBeforeTheRenameAndTheFolderAfterIt) {
  const struct {
    const char* chosen;  // the path written to
    const char* link;    // its link text, or null when it is the file itself
    const char* replaced;
  } cases[] = {
      {"saves/puzzle.qrx", nullptr, "saves/puzzle.qrx"},
      {"desk/puzzle.qrx", "../saves/real.qrx", "saves/real.qrx"},
  };
  for (const auto& c : cases) {
    ScratchDirectory dir;
    ASSERT_EQ(mkdir(dir.File("saves").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(dir.File("desk").c_str(), 0700), 0);
    replacedPath = dir.File(c.replaced);
    const Bytes old = {9}, fresh = {1, 2};
    WriteBytes(replacedPath, old);
    if (c.link) {
      ASSERT_EQ(symlink(c.link, dir.File(c.chosen).c_str()), 0);
    }
    flushes.clear();
    ASSERT_TRUE(WriteFileAtomically(dir.File(c.chosen).c_str(), fresh.data(), fresh.size()));
    ASSERT_EQ(flushes.size(), 2u) << c.chosen;
    EXPECT_FALSE(flushes[0].folder);
    EXPECT_EQ(flushes[0].inode, InodeOf(replacedPath)) << c.chosen;
    EXPECT_EQ(flushes[0].replacedHolds, old) << c.chosen;
    EXPECT_TRUE(flushes[1].folder);
    EXPECT_EQ(flushes[1].inode, InodeOf(dir.File("saves"))) << c.chosen;
    EXPECT_EQ(flushes[1].replacedHolds, fresh) << c.chosen;
  }
}

// The file is in place once renamed: a folder that cannot be flushed does not undo that.
TEST(WriteFileAtomically, FolderThatCannotBeFlushedLeavesTheFileReplaced) {
  ScratchDirectory dir;
  replacedPath = dir.File("puzzle.qrx");
  WriteBytes(replacedPath, {9});
  const Bytes fresh = {1, 2};
  folderFlushesFail = true;
  flushes.clear();
  bool written = WriteFileAtomically(replacedPath.c_str(), fresh.data(), fresh.size());
  folderFlushesFail = false;
  EXPECT_TRUE(written);
  EXPECT_EQ(ReadBytes(replacedPath), fresh);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"puzzle.qrx"});
}

}  // namespace
