#include "io/atomic_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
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

namespace {

// The pid of a process that has ended and been reaped.
long DeadPid() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return long(child);
}

std::string Temporary(const char* name, long pid, unsigned serial) {
  char text[128];
  std::snprintf(text, sizeof text, "%s.tmp%ld-%x", name, pid, serial);
  return text;
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyRegularTemporariesOfEndedWriters) {
  ScratchDirectory dir;
  const long dead = DeadPid(), live = long(getpid());
  const std::vector<std::string> stale = {Temporary("autosave.qrx", dead, 0x1a2b),
                                          Temporary("settings.dat", dead, 7)};
  const std::vector<std::string> kept = {
      Temporary("autosave.qrx", live, 3),  // its writer still runs
      Temporary("autosave.qrx", 1, 3),     // init runs, and may not be signalled
      "autosave.qrx",
      "autosave.qrx.tmp",
      "autosave.qrx.tmp-1",
      "autosave.qrx.tmpx-1",
      Temporary("autosave.qrx", dead, 0) + ".bak",
      Temporary("autosave.qrx", dead, 0) + "g",
      std::string("autosave.qrx.tmp") + std::to_string(dead) + "-",
      std::string("autosave.qrx.tmp") + std::to_string(dead) + "-1A",
      Temporary("xautosave.qrx", dead, 1),
      Temporary("other.dat", dead, 1),
  };
  for (const std::vector<std::string>* names : {&stale, &kept})
    for (const std::string& name : *names) WriteBytes(dir.File(name.c_str()), {1, 2});
  // A link and a folder of the pattern are no files of ours: neither they nor what the
  // link points to go.
  const std::string link = Temporary("autosave.qrx", dead, 0xdead);
  const std::string folder = Temporary("settings.dat", dead, 0xf);
  ASSERT_EQ(symlink(dir.File("autosave.qrx").c_str(), dir.File(link.c_str()).c_str()), 0);
  ASSERT_EQ(mkdir(dir.File(folder.c_str()).c_str(), 0700), 0);

  std::string directory = dir.path() + "/";
  EXPECT_EQ(RemoveStaleTemporaryFiles(directory.c_str(), {"autosave.qrx", "settings.dat"}), 2);

  std::vector<std::string> expected = kept;
  expected.push_back(link);
  expected.push_back(folder);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Entries(), expected);
  EXPECT_EQ(ReadBytes(dir.File("autosave.qrx")), Bytes({1, 2}));
}

TEST(RemoveStaleTemporaryFiles, RemovesWhatAWriterKilledInTheMiddleOfAWriteLeft) {
  ScratchDirectory dir;
  const std::string autosave = dir.File("autosave.qrx");
  pid_t writer = fork();
  if (writer == 0) {
    // The file size limit ends the writer with SIGXFSZ in its first write.
    rlimit noCore{0, 0}, tiny{1, 1};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &tiny);
    signal(SIGXFSZ, SIG_DFL);
    const Bytes data(4096, 9);
    WriteFileAtomically(autosave.c_str(), data.data(), data.size());
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(dir.Entries().size(), 1u);  // the temporary it left
  EXPECT_EQ(RemoveStaleTemporaryFiles((dir.path() + "/").c_str(), {"autosave.qrx"}), 1);
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(RemoveStaleTemporaryFiles, MissingFolderRemovesNothing) {
  EXPECT_EQ(RemoveStaleTemporaryFiles("/nonexistent-quorix-folder/", {"autosave.qrx"}), 0);
}

}  // namespace
