#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "scratch_directory.h"
#include "platform/platform.h"

namespace {

std::string Probe() { return BinaryDirectory() + "/platform_probe"; }

// Every lock test gets its own lock folder (the test-only override) and lock name, so
// runs never meet.
class InstanceLock : public ::testing::Test {
 protected:
  void SetUp() override {
    runtimeDir = MakeTempDirectory();
    ASSERT_FALSE(runtimeDir.empty());
    ASSERT_EQ(chmod(runtimeDir.c_str(), 0700), 0);
    setenv(kPlatformTestLockDirectoryVariable, runtimeDir.c_str(), 1);
    name = "QuorixTest-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override {
    unsetenv(kPlatformTestLockDirectoryVariable);
    RemoveTree(runtimeDir);
  }

  // Starts a probe that takes the lock, with `set` and `unset` in its environment; it
  // answers "held" or "refused".
  std::unique_ptr<ChildProcess> StartHolder(std::string* answer, const std::vector<std::string>& set = {},
                                            const std::vector<std::string>& unset = {}) {
    auto child = std::make_unique<ChildProcess>(std::vector<std::string>{Probe(), "lock", name}, set, unset);
    if (!child->ReadLine(answer, 10000)) answer->clear();
    return child;
  }
  // Where the lock lives without the override: the user's /run/user/<uid>, else /tmp.
  std::string SystemLockPath() const {
    std::string run = "/run/user/" + std::to_string(getuid());
    struct stat st;
    if (stat(run.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()) return run + "/" + name + ".lock";
    return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
  }
  bool UsesTmp() const { return SystemLockPath().rfind("/tmp/", 0) == 0; }

  std::string runtimeDir;
  std::string name;
};

TEST_F(InstanceLock, SecondAcquirerIsRefusedWhileTheHolderLives) {
  std::string answer;
  auto holder = StartHolder(&answer);
  ASSERT_EQ(answer, "held");
  EXPECT_FALSE(PlatformAcquireInstanceLock(name.c_str()));
  auto second = StartHolder(&answer);
  EXPECT_EQ(answer, "refused");
  EXPECT_EQ(second->Wait(10000), 1);
}

TEST_F(InstanceLock, ReleasedWhenTheHolderIsKilled) {
  std::string answer;
  auto holder = StartHolder(&answer);
  ASSERT_EQ(answer, "held");
  holder->Signal(SIGKILL);
  ASSERT_EQ(holder->Wait(10000), 128 + SIGKILL);
  EXPECT_TRUE(PlatformAcquireInstanceLock(name.c_str()));
  // And now this process keeps others out.
  auto late = StartHolder(&answer);
  EXPECT_EQ(answer, "refused");
}

TEST_F(InstanceLock, HolderMayAskAgain) {
  ASSERT_TRUE(PlatformAcquireInstanceLock(name.c_str()));
  EXPECT_TRUE(PlatformAcquireInstanceLock(name.c_str()));
}

TEST_F(InstanceLock, NamesThatCouldLeaveTheFolderAreRefused) {
  const std::string tooLong(65, 'q');
  for (const char* bad : {"", "../escape", "a/b", ".hidden", "sp ace", tooLong.c_str()}) {
    EXPECT_FALSE(PlatformAcquireInstanceLock(bad)) << '"' << bad << '"';
  }
  EXPECT_FALSE(PlatformAcquireInstanceLock(nullptr));
  EXPECT_TRUE(std::filesystem::is_empty(runtimeDir));
}

// Copies started by launchers with different runtime folders, or none, still meet one
// lock: its place follows from the user id alone.
TEST_F(InstanceLock, OneLockWhateverTheRuntimeFolder) {
  unsetenv(kPlatformTestLockDirectoryVariable);
  std::string path = SystemLockPath();
  std::string answer;
  auto holder = StartHolder(&answer, {"XDG_RUNTIME_DIR=" + runtimeDir});
  ASSERT_EQ(answer, "held");
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string other = MakeTempDirectory();
  const std::vector<std::vector<std::string>> environments = {
      {"XDG_RUNTIME_DIR=" + other}, {"XDG_RUNTIME_DIR=/nonexistent"}, {"XDG_RUNTIME_DIR="}};
  for (const auto& set : environments) {
    auto late = StartHolder(&answer, set);
    EXPECT_EQ(answer, "refused") << set[0];
  }
  auto unset = StartHolder(&answer, {}, {"XDG_RUNTIME_DIR"});
  EXPECT_EQ(answer, "refused") << "unset";
  EXPECT_TRUE(std::filesystem::is_empty(runtimeDir));
  EXPECT_TRUE(std::filesystem::is_empty(other));
  holder.reset();
  unlink(path.c_str());
  RemoveTree(other);
}

// Anyone can plant a link in /tmp: following it would create or lock a file of the
// planter's choosing.
TEST_F(InstanceLock, PlantedLinkInTmpIsNotFollowed) {
  unsetenv(kPlatformTestLockDirectoryVariable);
  if (!UsesTmp()) GTEST_SKIP() << "this user's locks live in /run/user";
  std::string path = SystemLockPath();
  std::string target = runtimeDir + "/victim";
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  EXPECT_FALSE(PlatformAcquireInstanceLock(name.c_str()));
  EXPECT_FALSE(std::filesystem::exists(target));
  unlink(path.c_str());
}

// The override is for the test suite's own private folders: one that others could write,
// or that is no folder of ours, is ignored.
TEST_F(InstanceLock, OverrideOtherThanAPrivateFolderIsIgnored) {
  std::string shared = runtimeDir + "/shared";
  std::string file = runtimeDir + "/file";
  ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
  ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
  std::ofstream(file) << "x";
  for (const std::string& bad : {shared, file, std::string("relative")}) {
    setenv(kPlatformTestLockDirectoryVariable, bad.c_str(), 1);
    std::string answer;
    auto holder = StartHolder(&answer);
    ASSERT_EQ(answer, "held") << bad;
    EXPECT_TRUE(std::filesystem::exists(SystemLockPath())) << bad;
    EXPECT_TRUE(std::filesystem::is_empty(shared)) << bad;
    holder.reset();
    unlink(SystemLockPath().c_str());
  }
}

std::string RealFolder(const std::string& path) {
  return std::filesystem::canonical(path).string() + "/";
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningExecutable) {
  std::string directory = PlatformProgramDirectory();
  EXPECT_EQ(directory, RealFolder(BinaryDirectory()));
  EXPECT_EQ(PlatformProgramDirectory(), PlatformProgramDirectory());  // taken once, kept
}

// A folder path of exactly `length` characters under `root`, in segments a file system takes.
std::string FolderOfLength(const std::string& root, size_t length) {
  std::string folder = root;
  while (folder.size() < length) {
    size_t room = length - folder.size();
    folder += room == 1 ? std::string("x") : "/" + std::string(std::min<size_t>(200, room - 1), 'd');
  }
  return folder;
}

// The directory is a prefix for files the game writes, found whole for any folder a
// program can be started from: up to PATH_MAX with the program's own name.
TEST(ProgramDirectory, IsFoundWholeInFoldersUpToPathMax) {
  std::string root = MakeTempDirectory();
  ASSERT_FALSE(root.empty());
  root = std::filesystem::canonical(root).string();
  // Lengths of the directory with its final '/'; the last leaves room for the name alone.
  for (size_t length : {size_t(200), size_t(512), size_t(900), PATH_MAX - sizeof "platform_probe"}) {
    std::string folder = FolderOfLength(root, length - 1);
    std::filesystem::create_directories(folder);
    std::string copy = folder + "/platform_probe";
    std::filesystem::copy_file(Probe(), copy, std::filesystem::copy_options::overwrite_existing);
    ChildProcess child({copy, "directory"});
    std::string line;
    ASSERT_TRUE(child.ReadLine(&line, 10000));
    EXPECT_EQ(line, "[" + folder + "/]") << length;
    EXPECT_EQ(child.Wait(10000), 0);
  }
  RemoveTree(root);
}

}  // namespace
