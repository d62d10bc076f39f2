/*
 * Checks which folder each of the player's files goes to, and how long a file name there can get.
 * The program's own folder is chosen only when the first two paths of the facts are equal and not
 * empty and the flag is true. Otherwise settings, autosave and history each go to their own user
 * folder, or get an empty path when that folder is missing or too long.
 */
#include "io/player_file_folders.h"

#include "io/addition_options.h"
#include "io/history_file.h"
#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "io/temporary_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ChoosePlayerFileFolders, BesideAWritablePortableProgramElseTheUsersFolders) {
  // Two characters longer than kProgramPathSize. The cases hold pointers into this string, so it
  // must outlive them. Its case shows that each folder is judged alone: settings and history come
  // back empty while autosave stays.
  const std::string longFolder = "/" + std::string(kProgramPathSize, 'c') + "/";
  struct Case {
    const char* what;
    PlayerFileFacts facts;
    std::string settings, autosave, history;
  } cases[] = {
      {"build tree",
       {"/b/bin/", "/b/bin/", true, "/h/.config/quorix/", "/h/.local/state/quorix/", "/h/.local/share/quorix/"},
       "/b/bin/", "/b/bin/", "/b/bin/"},
      {"read-only portable copy", {"/m/q/", "/m/q/", false, "/h/c/", "/h/s/", "/h/d/"}, "/h/c/", "/h/s/", "/h/d/"},
      {"installed", {"/usr/bin/", "/usr/share/quorix/", false, "/h/c/", "/h/s/", "/h/d/"}, "/h/c/", "/h/s/",
       "/h/d/"},
      {"installed in a writable prefix",
       {"/h/.local/bin/", "/h/.local/share/quorix/", true, "/h/c/", "/h/s/", "/h/d/"}, "/h/c/", "/h/s/", "/h/d/"},
      {"installed, no home", {"/usr/bin/", "/usr/share/quorix/", false, "", "", ""}, "", "", ""},
      {"user folder too long",
       {"/usr/bin/", "/usr/share/quorix/", false, longFolder.c_str(), "/h/s/", longFolder.c_str()}, "", "/h/s/", ""},
      // A program folder too long for its buffer comes empty: files relative to the current
      // directory would be some other files, so the user's folders take them.
      {"program directory unknown", {"", "", true, "/h/c/", "/h/s/", "/h/d/"}, "/h/c/", "/h/s/", "/h/d/"},
      {"null program directory", {nullptr, nullptr, true, "/h/c/", "/h/s/", "/h/d/"}, "/h/c/", "/h/s/", "/h/d/"},
      {"program directory unknown, no home", {"", "", true, "", "", ""}, "", "", ""},
  };
  for (const Case& c : cases) {
    PlayerFileFolders folders = ChoosePlayerFileFolders(c.facts);
    EXPECT_EQ(folders.settings, c.settings) << c.what;
    EXPECT_EQ(folders.autosave, c.autosave) << c.what;
    EXPECT_EQ(folders.history, c.history) << c.what;
  }
}

// The folder check is made with this length: a writer's temporary name must never be longer.
TEST(LongestPlayerFileName, IsThatOfTheLongestTemporaryFile) {
  for (const char* name : {kSettingsFileName, kAdditionOptionsFileName, kAutosaveFileName, kHistoryFileName}) {
    // With both numbers at their widest the suffix takes 4 + 10 + 1 + 8 = 23 characters, which
    // leaves 12 of the 35 for the name. A new player file is checked only if it joins this list.
    const std::string longest = std::string(name) + ".tmp4294967295-ffffffff";
    EXPECT_EQ(TemporaryFileWriter(longest.c_str(), {name}), 4294967295u) << name;
    EXPECT_LE(longest.size(), size_t(LongestPlayerFileName())) << name;
  }
  EXPECT_EQ(LongestPlayerFileName(), 35);
}

}  // namespace
