#include "widgets/sound_playback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

// PlaySoundFile is built here against a recording stand-in for the platform's two
// services, so a test can see which files it asks for.
namespace {
std::string g_dataDirectory;
std::vector<std::string> g_played;
}  // namespace

const char* PlatformDataDirectory() { return g_dataDirectory.c_str(); }
void PlatformPlaySound(const char* path) { g_played.push_back(path ? path : "<null>"); }

namespace {

class SoundPlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    g_dataDirectory = "/opt/quorix/";
    g_played.clear();
  }
};

TEST_F(SoundPlayback, PlaysFromTheDataDirectoryOnlyWhenSoundsAreOn) {
  struct Case {
    const char* name;
    bool soundsOn;
    std::vector<std::string> played;
  } cases[] = {
      {"sounds/hit.wav", true, {"/opt/quorix/sounds/hit.wav"}},
      {"sounds/roll.wav", false, {}},
      {nullptr, true, {}},
  };
  for (const Case& c : cases) {
    g_played.clear();
    PlaySoundFile(c.name, c.soundsOn);
    EXPECT_EQ(g_played, c.played) << (c.name ? c.name : "null") << " sounds " << c.soundsOn;
  }
}

TEST_F(SoundPlayback, EachCallStartsItsOwnSound) {
  // "OK" on a page: the button sound, then the closing sound that cuts it off.
  PlaySoundFile("sounds/hit.wav", true);
  PlaySoundFile("sounds/close.wav", true);
  PlaySoundFile("sounds/close.wav", true);
  EXPECT_EQ(g_played, (std::vector<std::string>{"/opt/quorix/sounds/hit.wav", "/opt/quorix/sounds/close.wav",
                                                 "/opt/quorix/sounds/close.wav"}));
}

TEST_F(SoundPlayback, PathTooLongToFormIsSilentNotCut) {
  g_dataDirectory = "/" + std::string(510, 'p') + "/";
  std::string name = "sounds/" + std::string(600, 'n') + ".wav";
  PlaySoundFile(name.c_str(), true);
  EXPECT_TRUE(g_played.empty());
  // Just short enough: played whole.
  name = "sounds/" + std::string(1023 - g_dataDirectory.size() - 11, 'n') + ".wav";
  PlaySoundFile(name.c_str(), true);
  ASSERT_EQ(g_played.size(), 1u);
  EXPECT_EQ(g_played[0], g_dataDirectory + name);
}

TEST_F(SoundPlayback, WithoutADataDirectoryTheNameIsUsedAsIs) {
  g_dataDirectory.clear();
  PlaySoundFile("sounds/hit.wav", true);
  EXPECT_EQ(g_played, std::vector<std::string>{"sounds/hit.wav"});
}

}  // namespace
