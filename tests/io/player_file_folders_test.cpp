#include "io/player_file_folders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ChoosePlayerFileFolders, BesideAWritablePortableProgramElseTheUsersFolders) {
  const std::string longFolder = "/" + std::string(600, 'c') + "/";
  struct Case {
    const char* what;
    PlayerFileFacts facts;
    std::string settings, autosave;
  } cases[] = {
      {"build tree", {"/b/bin/", "/b/bin/", true, "/h/.config/quorix/", "/h/.local/state/quorix/"}, "/b/bin/", "/b/bin/"},
      {"read-only portable copy", {"/m/q/", "/m/q/", false, "/h/c/", "/h/s/"}, "/h/c/", "/h/s/"},
      {"installed", {"/usr/bin/", "/usr/share/quorix/", false, "/h/c/", "/h/s/"}, "/h/c/", "/h/s/"},
      {"installed in a writable prefix", {"/h/.local/bin/", "/h/.local/share/quorix/", true, "/h/c/", "/h/s/"},
       "/h/c/", "/h/s/"},
      {"installed, no home", {"/usr/bin/", "/usr/share/quorix/", false, "", ""}, "", ""},
      {"user folder too long", {"/usr/bin/", "/usr/share/quorix/", false, longFolder.c_str(), "/h/s/"}, "", "/h/s/"},
      // A program folder too long for its buffer comes empty: files relative to the current
      // directory would be some other files.
      {"program directory unknown", {"", "", true, "/h/c/", "/h/s/"}, "", ""},
      {"null program directory", {nullptr, nullptr, true, "/h/c/", "/h/s/"}, "", ""},
  };
  for (const Case& c : cases) {
    PlayerFileFolders folders = ChoosePlayerFileFolders(c.facts);
    EXPECT_EQ(folders.settings, c.settings) << c.what;
    EXPECT_EQ(folders.autosave, c.autosave) << c.what;
  }
}

}  // namespace
