/*
 * Checks the platform layer's path functions on folders made for the purpose: where a program
 * finds its data, where a user's files go, how private folders are made and probed for writing,
 * and when a path counts as existing. The fixture gives each test a scratch tree, and the tests
 * form paths by appending names to its root. Calls run in the test process, except in one test
 * that starts a copied probe because the program's own location matters there. The user-folder
 * test changes environment variables, which the whole process shares.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "scratch_directory.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, canonical and ending in '/'.
class PlatformFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeTempDirectory();
    ASSERT_FALSE(root.empty());
    // Expected paths are compared as text, so links in the temporary folder's own path are
    // resolved first. The closing slash lets a test write root + "file" directly.
    root = fs::canonical(root).string() + "/";
  }
  void TearDown() override { RemoveTree(root); }

  // Returns the folder found, or an empty string on failure, and checks on the way that the result
  // is true exactly when the buffer holds a path.
  std::string FindData(const std::string& programDirectory) {
    char out[kPlatformPathSize];
    bool found = PlatformFindDataDirectory(programDirectory.c_str(), out, sizeof out);
    EXPECT_EQ(found, out[0] != '\0');
    return out;
  }
  std::string root;
};

// A build tree or portable copy reads its data beside the program; an installed program
// in <prefix>/bin reads <prefix>/share/quorix.
TEST_F(PlatformFiles, DataBesideTheProgramElseTheInstalledFolder) {
  fs::create_directories(root + "portable/models");
  // Resolves to share/quorix directly under root, the place an installed layout would give a
  // program in portable/. The first case thus shows that data beside the program wins.
  fs::create_directories(root + "portable/../share/quorix/models");  // beside it, unused
  fs::create_directories(root + "prefix/bin");
  fs::create_directories(root + "prefix/share/quorix/models");
  fs::create_directories(root + "bare/bin");
  fs::create_directories(root + "nomodels/bin");
  // Only textures is made here, without models, so the folder's mere existence must not make it
  // the data folder.
  fs::create_directories(root + "nomodels/share/quorix/textures");
  struct Case {
    std::string program, data;
  } cases[] = {
      {root + "portable/", root + "portable/"},
      {root + "prefix/bin/", root + "prefix/share/quorix/"},
      {root + "prefix/bin/../bin/", root + "prefix/share/quorix/"},
      {root + "bare/bin/", root + "bare/bin/"},          // nothing anywhere: files stay missing
      {root + "nomodels/bin/", root + "nomodels/bin/"},  // a stray share/quorix without data
  };
  for (const Case& c : cases) EXPECT_EQ(FindData(c.program), c.data) << c.program;
  EXPECT_EQ(FindData(""), "");
  // Too small even for "portable/" with its terminator. A failed call must leave an empty string
  // here, not a path cut short.
  char out[8];
  EXPECT_FALSE(PlatformFindDataDirectory(nullptr, out, sizeof out));
  EXPECT_FALSE(PlatformFindDataDirectory((root + "portable/").c_str(), out, sizeof out)) << "does not fit";
  EXPECT_STREQ(out, "");
}

TEST_F(PlatformFiles, TheRunningProgramFindsItsInstalledData) {
  fs::create_directories(root + "prefix/bin");
  fs::create_directories(root + "prefix/share/quorix/models");
  // The executable itself has to lie in prefix/bin, because the probe is given no folder and must
  // work out its data folder from where it runs.
  fs::copy_file(BinaryDirectory() + "/platform_probe", root + "prefix/bin/platform_probe");
  ChildProcess child({root + "prefix/bin/platform_probe", "data"});
  std::string line;
  ASSERT_TRUE(child.ReadLine(&line, 10000));
  // The brackets keep an empty answer visible in a failure message.
  EXPECT_EQ(line, "[" + root + "prefix/share/quorix/]");
  EXPECT_EQ(child.Wait(10000), 0);
}

TEST_F(PlatformFiles, UserFoldersFollowXdgElseHome) {
  struct Case {
    const char* xdg;  // null: unset
    const char* home;
    std::string config, state, data;
  } cases[] = {
      {"/x/conf", "/home/p", "/x/conf/quorix/", "/x/conf/quorix/", "/x/conf/quorix/"},
      {nullptr, "/home/p", "/home/p/.config/quorix/", "/home/p/.local/state/quorix/", "/home/p/.local/share/quorix/"},
      {"", "/home/p", "/home/p/.config/quorix/", "/home/p/.local/state/quorix/", "/home/p/.local/share/quorix/"},
      {"relative", "/home/p", "/home/p/.config/quorix/", "/home/p/.local/state/quorix/",
       "/home/p/.local/share/quorix/"},
      {nullptr, "relative", "", "", ""},
      {nullptr, nullptr, "", "", ""},
  };
  // Every case sets or unsets all four variables, so nothing carries over from the case before. An
  // empty or relative XDG value counts as unset, and a relative HOME yields no folder at all.
  for (const Case& c : cases) {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
      c.xdg ? setenv(variable, c.xdg, 1) : unsetenv(variable);
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    // The buffers start as "x" so that a failing call which leaves its buffer untouched shows up
    // against the expected empty string.
    char config[kPlatformPathSize] = "x";
    char state[kPlatformPathSize] = "x";
    char data[kPlatformPathSize] = "x";
    EXPECT_EQ(PlatformUserFolderPath(PlatformUserFolder::Config, config, sizeof config), !c.config.empty());
    EXPECT_EQ(PlatformUserFolderPath(PlatformUserFolder::State, state, sizeof state), !c.state.empty());
    EXPECT_EQ(PlatformUserFolderPath(PlatformUserFolder::Data, data, sizeof data), !c.data.empty());
    EXPECT_EQ(config, c.config) << (c.xdg ? c.xdg : "unset") << " " << (c.home ? c.home : "unset");
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(data, c.data);
  }
  // Each folder follows its own variable.
  setenv("XDG_CONFIG_HOME", "/c", 1);
  // The last case left HOME unset, so the results below can come only from the XDG variables.
  // Their three values differ, so reading the wrong one would show.
  setenv("XDG_STATE_HOME", "/s", 1);
  setenv("XDG_DATA_HOME", "/d", 1);
  char data[kPlatformPathSize] = "x";
  EXPECT_TRUE(PlatformUserFolderPath(PlatformUserFolder::Data, data, sizeof data));
  EXPECT_STREQ(data, "/d/quorix/");
  unsetenv("XDG_DATA_HOME");
  // With its slash this is already kPlatformPathSize + 1 characters, before "/quorix/" is added,
  // so it cannot fit.
  std::string tooLong = "/" + std::string(kPlatformPathSize, 'h');
  setenv("XDG_STATE_HOME", tooLong.c_str(), 1);
  char state[kPlatformPathSize] = "x";
  EXPECT_FALSE(PlatformUserFolderPath(PlatformUserFolder::State, state, sizeof state));
  EXPECT_STREQ(state, "");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_STATE_HOME");
}

TEST_F(PlatformFiles, PrivateFoldersAreMadeWithTheirParents) {
  std::string existing = root + "existing/";
  ASSERT_EQ(mkdir(existing.c_str(), 0755), 0);
  // Three levels are missing below existing, and each must come out with mode 0700, not just the
  // last one. The parent's 0755 differs from that, so a changed mode on it would be noticed.
  std::string deep = existing + "a/b/quorix/";
  EXPECT_TRUE(PlatformCreatePrivateDirectory(deep.c_str()));
  for (const std::string& made : {existing + "a", existing + "a/b", existing + "a/b/quorix"})
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  EXPECT_EQ(fs::status(existing).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                fs::perms::others_exec);  // left as it was
  EXPECT_TRUE(PlatformCreatePrivateDirectory(deep.c_str())) << "again";
  // Under a plain file nothing can be made, not even by root.
  std::ofstream(root + "file") << "x";
  EXPECT_FALSE(PlatformCreatePrivateDirectory((root + "file/quorix/").c_str()));
  EXPECT_FALSE(PlatformCreatePrivateDirectory("relative/quorix/"));
  EXPECT_FALSE(PlatformCreatePrivateDirectory(""));
  // The number acts as the length of a file name to be tried in the folder: 255 still works, 256
  // is one too many.
  EXPECT_TRUE(PlatformCanWriteDirectory(root.c_str(), 40));
  EXPECT_TRUE(PlatformCanWriteDirectory(root.c_str(), 255));
  EXPECT_FALSE(PlatformCanWriteDirectory(root.c_str(), 256)) << "longer than the file system's names";
  EXPECT_FALSE(PlatformCanWriteDirectory((root + "file").c_str(), 40));
  EXPECT_FALSE(PlatformCanWriteDirectory((root + "missing/").c_str(), 40));
  EXPECT_FALSE(PlatformCanWriteDirectory("", 40));
}

TEST_F(PlatformFiles, PathsExistWhenTheyLeadToAFileOrFolder) {
  std::ofstream(root + "file") << "x";
  fs::create_directory(root + "folder");
  fs::create_symlink(root + "file", root + "link");
  fs::create_symlink(root + "gone", root + "dangling");
  ASSERT_EQ(mkfifo((root + "fifo").c_str(), 0600), 0);  // never opened, so never waited on
  for (const char* name : {"file", "folder", "folder/", "link", "fifo"})
    EXPECT_TRUE(PlatformPathExists((root + name).c_str())) << name;
  // A link counts by its target, so one whose target is gone does not exist. A path that runs
  // through a plain file is simply absent too.
  for (const char* name : {"gone", "dangling", "file/inside", "folder/gone"})
    EXPECT_FALSE(PlatformPathExists((root + name).c_str())) << name;
  EXPECT_FALSE(PlatformPathExists(""));
  EXPECT_FALSE(PlatformPathExists(nullptr));
}

}  // namespace
