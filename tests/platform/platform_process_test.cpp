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
#include "platform.h"

namespace {

std::string Probe() { return BinaryDirectory() + "/platform_probe"; }

// Every lock test gets its own runtime folder and lock name, so runs never meet.
class InstanceLock : public ::testing::Test {
 protected:
  void SetUp() override {
    runtimeDir = MakeTempDirectory();
    ASSERT_FALSE(runtimeDir.empty());
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    name = "QuorixTest-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override { RemoveTree(runtimeDir); }

  // Starts a probe that takes the lock; it answers "held" or "refused".
  std::unique_ptr<ChildProcess> StartHolder(std::string* answer) {
    auto child = std::make_unique<ChildProcess>(std::vector<std::string>{Probe(), "lock", name});
    if (!child->ReadLine(answer, 10000)) answer->clear();
    return child;
  }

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

TEST_F(InstanceLock, WithoutRuntimeFolderTheTmpFileIsUsed) {
  unsetenv("XDG_RUNTIME_DIR");
  std::string path = "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
  ASSERT_TRUE(PlatformAcquireInstanceLock(name.c_str()));
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string answer;
  auto other = StartHolder(&answer);  // the child has no runtime folder either
  EXPECT_EQ(answer, "refused");
  unlink(path.c_str());
}

// Anyone can plant a link in /tmp: following it would create or lock a file of the
// planter's choosing.
TEST_F(InstanceLock, PlantedLinkInTmpIsNotFollowed) {
  unsetenv("XDG_RUNTIME_DIR");
  std::string path = "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
  std::string target = runtimeDir + "/victim";
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  EXPECT_FALSE(PlatformAcquireInstanceLock(name.c_str()));
  EXPECT_FALSE(std::filesystem::exists(target));
  unlink(path.c_str());
}

TEST_F(InstanceLock, RuntimeFolderOfAnotherKindFallsBackToTmp) {
  std::string notAFolder = runtimeDir + "/file";
  std::ofstream(notAFolder) << "x";
  setenv("XDG_RUNTIME_DIR", notAFolder.c_str(), 1);
  std::string path = "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
  EXPECT_TRUE(PlatformAcquireInstanceLock(name.c_str()));
  EXPECT_TRUE(std::filesystem::exists(path));
  unlink(path.c_str());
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

// The directory is a prefix for files the game writes: a path cut at the buffer's size
// would point into some other folder.
TEST(ProgramDirectory, TooLongForTheBufferIsEmptyNotCut) {
  std::string root = MakeTempDirectory();
  ASSERT_FALSE(root.empty());
  root = std::filesystem::canonical(root).string();
  struct Case {
    size_t length;  // of the directory with its final '/'
    bool found;
  } cases[] = {{200, true}, {511, true}, {512, false}, {900, false}};
  for (const Case& c : cases) {
    std::string folder = FolderOfLength(root, c.length - 1);
    std::filesystem::create_directories(folder);
    std::string copy = folder + "/platform_probe";
    std::filesystem::copy_file(Probe(), copy, std::filesystem::copy_options::overwrite_existing);
    ChildProcess child({copy, "directory"});
    std::string line;
    ASSERT_TRUE(child.ReadLine(&line, 10000));
    EXPECT_EQ(line, c.found ? "[" + folder + "/]" : "[]") << c.length;
    EXPECT_EQ(child.Wait(10000), 0);
  }
  RemoveTree(root);
}

}  // namespace
