// The built-in background pictures' names, and which picture a stored background path
// shows once the game's folder may have moved.
#include "io/built_in_background.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "io/program_path.h"
#include "io/settings_record.h"

namespace {

TEST(BuiltInBackgroundName, FourPicturesInTheTexturesFolder) {
  char name[kBuiltInBackgroundNameSize];
  for (int number = 1; number <= kBuiltInBackgroundCount; ++number) {
    ASSERT_TRUE(BuiltInBackgroundName(number, name, sizeof name)) << number;
    EXPECT_EQ(std::string(name), "textures/back" + std::to_string(number) + ".jpg");
  }
  for (int number : {0, 5, -1}) {
    std::strcpy(name, "old");
    EXPECT_FALSE(BuiltInBackgroundName(number, name, sizeof name)) << number;
    EXPECT_STREQ(name, "") << number;
  }
  char tiny[8] = "old";
  EXPECT_FALSE(BuiltInBackgroundName(1, tiny, sizeof tiny));
  EXPECT_STREQ(tiny, "");
}

// A portable folder moved or renamed after its settings were written: the built-in picture
// the settings name is shown from where the data are now. Anything else is shown as stored.
TEST(BackgroundToShow, AGoneBuiltInPictureComesFromTheDataFolder) {
  const char* data = "/games/quorix-moved/";
  struct Case {
    const char* what;
    std::string stored;
    bool exists;
    std::string shown;
  } cases[] = {
      {"moved folder", "/games/quorix/textures/back2.jpg", false, "/games/quorix-moved/textures/back2.jpg"},
      {"written on Windows", "C:\\Games\\Quorix\\textures\\back4.jpg", false, "/games/quorix-moved/textures/back4.jpg"},
      {"the game's own slashes on Windows", "C:/Games/Quorix/textures/back1.jpg", false,
       "/games/quorix-moved/textures/back1.jpg"},
      {"mixed separators", "D:\\old/textures\\back3.jpg", false, "/games/quorix-moved/textures/back3.jpg"},
      {"a relative name", "textures/back1.jpg", false, "/games/quorix-moved/textures/back1.jpg"},
      // Stored so by a game too deep to store the whole path; a file of that name in the
      // current directory is not the game's.
      {"a name alone found in the current directory", "textures/back3.jpg", true,
       "/games/quorix-moved/textures/back3.jpg"},
      {"a name alone with Windows' separator", "textures\\back2.jpg", true, "/games/quorix-moved/textures/back2.jpg"},
      {"still there", "/games/quorix/textures/back2.jpg", true, "/games/quorix/textures/back2.jpg"},
      {"the player's own picture", "/home/p/pictures/sky.jpg", false, "/home/p/pictures/sky.jpg"},
      {"a picture of the player's named like ours", "/home/p/pictures/back2.jpg", false,
       "/home/p/pictures/back2.jpg"},
      {"no such built-in picture", "/games/quorix/textures/back5.jpg", false, "/games/quorix/textures/back5.jpg"},
      {"no number", "/games/quorix/textures/back.jpg", false, "/games/quorix/textures/back.jpg"},
      {"two digits", "/games/quorix/textures/back12.jpg", false, "/games/quorix/textures/back12.jpg"},
      {"another folder's name ending the same", "/games/quorix/mytextures/back2.jpg", false,
       "/games/quorix/mytextures/back2.jpg"},
      {"another extension", "/games/quorix/textures/back2.tga", false, "/games/quorix/textures/back2.tga"},
      {"upper case", "C:\\QUORIX\\TEXTURES\\BACK2.JPG", false, "C:\\QUORIX\\TEXTURES\\BACK2.JPG"},
      {"more after the name", "/games/quorix/textures/back2.jpg.bak", false, "/games/quorix/textures/back2.jpg.bak"},
      {"empty", "", false, ""},
  };
  for (const Case& c : cases) {
    char shown[sizeof SettingsRecord::backgroundPath] = "old";
    BackgroundToShow(c.stored.c_str(), c.exists, data, shown, sizeof shown);
    EXPECT_EQ(std::string(shown), c.shown) << c.what;
  }
}

// The settings' field is smaller than the game's paths: a data folder too deep for it
// stores the name alone, which the data folder then shows.
TEST(BuiltInBackgroundPath, TheFullPathWhereItFitsElseTheNameAlone) {
  char stored[sizeof SettingsRecord::backgroundPath];
  const size_t room = sizeof stored - kBuiltInBackgroundNameSize;
  const std::string fits = "/" + std::string(room - 2, 'd') + "/";
  const std::string tooLong = "/" + std::string(room - 1, 'd') + "/";
  struct Case {
    const char* what;
    int number;
    std::string dataDirectory;
    bool found;
    std::string path;
  } cases[] = {
      {"the data folder", 2, "/games/quorix/", true, "/games/quorix/textures/back2.jpg"},
      {"the deepest that fits", 4, fits, true, fits + "textures/back4.jpg"},
      {"one too deep", 1, tooLong, true, "textures/back1.jpg"},
      {"no data folder", 3, "", true, "textures/back3.jpg"},
      {"no such picture", 5, "/games/quorix/", false, ""},
  };
  for (const Case& c : cases) {
    std::strcpy(stored, "old");
    EXPECT_EQ(BuiltInBackgroundPath(c.number, c.dataDirectory.c_str(), stored, sizeof stored), c.found) << c.what;
    EXPECT_EQ(std::string(stored), c.path) << c.what;
    if (c.dataDirectory == tooLong) {
      char shown[kProgramPathSize];
      BackgroundToShow(stored, true, tooLong.c_str(), shown, sizeof shown);
      EXPECT_EQ(std::string(shown), tooLong + c.path) << "shown from the data folder";
    }
  }
}

TEST(BackgroundToShow, KeepsTheStoredPathWhenTheDataFolderDoesNotFit) {
  const std::string stored = "/old/textures/back3.jpg";
  char shown[sizeof SettingsRecord::backgroundPath];
  // The longest data folder that leaves room for the name and the terminating zero.
  const size_t room = sizeof shown - kBuiltInBackgroundNameSize;
  const std::string fits = "/" + std::string(room - 2, 'd') + "/";
  BackgroundToShow(stored.c_str(), false, fits.c_str(), shown, sizeof shown);
  EXPECT_EQ(std::string(shown), fits + "textures/back3.jpg");
  const std::string tooLong = "/" + std::string(room - 1, 'd') + "/";
  BackgroundToShow(stored.c_str(), false, tooLong.c_str(), shown, sizeof shown);
  EXPECT_EQ(std::string(shown), stored) << "one too long";
  BackgroundToShow(stored.c_str(), false, nullptr, shown, sizeof shown);
  EXPECT_EQ(std::string(shown), stored) << "no data folder";
  BackgroundToShow(nullptr, false, "/data/", shown, sizeof shown);
  EXPECT_STREQ(shown, "") << "no stored path";
}

}  // namespace
