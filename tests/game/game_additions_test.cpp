// The options of the additions in the game: read beside the settings file at the start,
// the defaults for what the file does not hold right, and changed by one operation that
// writes the options file alone.
#include "game/game_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/addition_options.h"
#include "io/settings_record.h"
#include "platform/platform.h"
#include "scratch_directory.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

class GameAdditionsTest : public ::testing::Test {
 protected:
  // A session of a portable program in the scratch folder: its files beside it.
  std::unique_ptr<GameSession> Start() const {
    return std::make_unique<GameSession>((scratch.path() + "/").c_str());
  }
  std::string OptionsPath() const { return scratch.File(kAdditionOptionsFileName); }

  ScratchDirectory scratch;
};

// What the file holds at the start; anything missing, unknown or damaged is its default.
TEST_F(GameAdditionsTest, TheStartReadsTheOptionsFileOverTheDefaults) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // none: no file
    bool pause;
    bool windowRemembered;
  } cases[] = {
      {"no file", {}, false, false},
      {"both options", Bytes("pause_on_focus_loss=yes\nwindow=10,20,1024,768\n"), true, true},
      {"unknown keys among them", Bytes("zoom=3\npause_on_focus_loss = yes\r\n"), true, false},
      {"a damaged value", Bytes("pause_on_focus_loss=sometimes\nwindow=0,0,0,0\n"), false, false},
      {"a zero byte: not an options file", Bytes(std::string("pause_on_focus_loss=yes\n\0", 25)), false, false},
      {"binary junk", {0xff, 0xfe, 0x00, 0x13, '=', '\n'}, false, false},
      {"too big", Bytes("pause_on_focus_loss=yes\n" + std::string(kMaxAdditionOptionsFileBytes, '#')), false,
       false},
  };
  for (const Case& c : cases) {
    if (!c.bytes.empty()) WriteBytes(OptionsPath(), c.bytes);
    const std::unique_ptr<GameSession> session = Start();
    EXPECT_EQ(session->Additions().pauseOnFocusLoss, c.pause) << c.what;
    EXPECT_EQ(session->Additions().window.remembered, c.windowRemembered) << c.what;
    if (!c.bytes.empty()) {
      EXPECT_EQ(ReadBytes(OptionsPath()), c.bytes) << c.what << ": reading changes nothing";
    }
  }
}

// The change writes options.txt at once and nothing else: settings.dat keeps its bytes, or
// stays missing; the next start reads the change back, with the file's unknown keys kept.
TEST_F(GameAdditionsTest, AChangeWritesTheOptionsFileAloneAndTheNextStartReadsIt) {
  WriteBytes(OptionsPath(), Bytes("zoom=3\npause_on_focus_loss=no\n"));
  std::unique_ptr<GameSession> session = Start();
  AdditionOptions options = session->Additions();
  options.pauseOnFocusLoss = true;
  ASSERT_TRUE(session->ChangeAdditionOptions(options));
  EXPECT_TRUE(session->Additions().pauseOnFocusLoss);
  EXPECT_EQ(scratch.Entries(), std::vector<std::string>{kAdditionOptionsFileName}) << "no settings.dat made";
  EXPECT_EQ(ReadBytes(OptionsPath()), Bytes(EncodeAdditionOptions(options) + "zoom=3\n"));

  session->WriteSettings();
  const std::vector<uint8_t> settings = ReadBytes(scratch.File(kSettingsFileName));
  ASSERT_FALSE(settings.empty());
  options.pauseOnFocusLoss = false;
  options.window = {true, 5, 6, 800, 600};
  ASSERT_TRUE(session->ChangeAdditionOptions(options));
  EXPECT_EQ(ReadBytes(scratch.File(kSettingsFileName)), settings) << "settings.dat keeps its bytes";

  session = Start();
  EXPECT_FALSE(session->Additions().pauseOnFocusLoss);
  EXPECT_TRUE(session->Additions().window.remembered);
  EXPECT_EQ(session->Additions().window.width, 800);
  EXPECT_EQ(scratch.Entries(), (std::vector<std::string>{kAdditionOptionsFileName, kSettingsFileName}))
      << "no temporary file left";
}

// A write that fails says so; the options are in force all the same and the game goes on.
TEST_F(GameAdditionsTest, AFailedWriteAnswersFalseAndKeepsTheOptionsInForce) {
  ASSERT_TRUE(PlatformCreatePrivateDirectory(OptionsPath().c_str())) << "a folder in the file's place";
  std::unique_ptr<GameSession> session = Start();
  EXPECT_FALSE(session->Additions().pauseOnFocusLoss) << "a folder reads as the defaults";
  AdditionOptions options;
  options.pauseOnFocusLoss = true;
  EXPECT_FALSE(session->ChangeAdditionOptions(options));
  EXPECT_TRUE(session->Additions().pauseOnFocusLoss);
  EXPECT_EQ(scratch.Entries(), std::vector<std::string>{kAdditionOptionsFileName}) << "no temporary file left";
}

}  // namespace
