// Where a session keeps its files when its program folder's path takes many bytes: beside a
// portable program in any folder whose files the system can still name, else in the user's
// own folders, never nowhere.
#include "game/game_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "platform/platform.h"
#include "scratch_directory.h"

namespace {

constexpr const char kChinese[] = "\xE6\x95\xB0";  // U+6570, three bytes of UTF-8, one UTF-16 unit
constexpr int kCharactersPerName = 60;           // 180 bytes, within every file system's names

// The length by which the system limits a path: UTF-16 units on Windows (the characters
// here are all one unit each), bytes elsewhere.
size_t SystemLength(const std::string& path) {
#ifdef _WIN32
  return size_t(std::count_if(path.begin(), path.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
#else
  return path.size();
#endif
}

// The longest path, with its final '/', of a folder in which the game can still name the
// temporary files of its settings and autosave.
size_t DeepestPlayerFileFolder() {
#ifdef _WIN32
  const size_t limit = kPlatformMaxPathUnits;
#else
  const size_t limit = kPlatformPathSize;
#endif
  return limit - 1 - size_t(LongestPlayerFileName());
}

// A folder under `root` of Chinese names whose path with its final '/' has `length` by
// SystemLength, made exactly that long with ASCII letters; ends in '/'. Nothing is made.
std::string ChineseFolder(const std::string& root, size_t length) {
  std::string folder = root + "/";
  for (int count = 0;; ++count) {
    std::string longer = folder + (count > 0 && count % kCharactersPerName == 0 ? "/" : "") + kChinese;
    if (SystemLength(longer + "/") > length) break;
    folder = longer;
  }
  while (SystemLength(folder + "a/") <= length) folder += "a";
  return folder + "/";
}

std::string UserFolder(PlatformUserFolder which) {
  char folder[kPlatformPathSize];
  return PlatformUserFolderPath(which, folder, sizeof folder) ? folder : "";
}

class GameSessionFoldersTest : public ::testing::Test {
 protected:
#ifndef _WIN32
  // The user's folders of the test's own, never the player's (Windows has the Wine prefix's).
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (scratch.path() + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (scratch.path() + "/state").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_STATE_HOME");
  }
#endif
  ScratchDirectory scratch;
};

// The deepest such folder takes more bytes than the 512 of smaller path buffers, and of
// the settings' background path, which then names the built-in picture alone.
TEST_F(GameSessionFoldersTest, APortableProgramInTheDeepestFolderOfManyBytesKeepsItsFilesBesideIt) {
  const std::string folder = ChineseFolder(scratch.path(), DeepestPlayerFileFolder());
  ASSERT_GT(folder.size(), 512u);
  ASSERT_TRUE(PlatformCreatePrivateDirectory(folder.c_str()));
  GameSession session(folder.c_str());
  EXPECT_EQ(std::string(session.ProgramDirectory()), folder);
  EXPECT_EQ(std::string(session.DataDirectory()), folder);
  EXPECT_EQ(std::string(session.PlayerFolders().settings), folder);
  EXPECT_EQ(std::string(session.PlayerFolders().autosave), folder);
  EXPECT_STREQ(session.Settings().backgroundPath, "textures/back1.jpg") << "the whole path does not fit the settings";
  session.WriteSettings();
  session.WriteAutosave();
  SettingsRecord settings;
  EXPECT_TRUE(settings.LoadSettings((folder + kSettingsFileName).c_str()));
  EXPECT_EQ(ReadBytes(folder + kAutosaveFileName).size(), size_t(kPuzzleFileSize));
}

// One character deeper the temporary names no longer fit; a directory too long for any
// path the system takes is not even known. Either way the user's folders hold the files.
TEST_F(GameSessionFoldersTest, AFolderTooDeepForItsFilesLeavesThemToTheUsersFolders) {
  const std::string deeper = ChineseFolder(scratch.path(), DeepestPlayerFileFolder() + 1);
  ASSERT_TRUE(PlatformCreatePrivateDirectory(deeper.c_str()));
  std::string tooLong = scratch.path() + "/";
  while (tooLong.size() < size_t(kPlatformPathSize)) tooLong += std::string(kChinese) + "/";
  const std::string config = UserFolder(PlatformUserFolder::Config), state = UserFolder(PlatformUserFolder::State);
  ASSERT_FALSE(config.empty());
  struct Case {
    const char* what;
    const std::string& directory;
    const char* programDirectory;
  } cases[] = {{"one deeper", deeper, deeper.c_str()}, {"too long for a path", tooLong, ""}};
  for (const Case& c : cases) {
    auto session = std::make_unique<GameSession>(c.directory.c_str());
    EXPECT_STREQ(session->ProgramDirectory(), c.programDirectory) << c.what;
    EXPECT_EQ(std::string(session->PlayerFolders().settings), config) << c.what;
    EXPECT_EQ(std::string(session->PlayerFolders().autosave), state) << c.what;
  }
  EXPECT_EQ(scratch.Entries().size(), 1u) << "nothing written beside the programs";
}

}  // namespace
