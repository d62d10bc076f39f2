#include "io/addition_options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

AdditionOptions Decode(const std::string& text) {
  return DecodeAdditionOptions(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool SamePlacement(const WindowPlacement& a, const WindowPlacement& b) {
  return a.remembered == b.remembered && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(AdditionOptions, TheDefaultsKeepTheOriginalGame) {
  const AdditionOptions options;
  EXPECT_FALSE(options.pauseOnFocusLoss);
  EXPECT_FALSE(options.window.remembered);
  EXPECT_EQ(EncodeAdditionOptions(options),
            "# Quorix: the options of the additions; settings.dat holds the others.\n"
            "pause_on_focus_loss=no\n"
            "window=none\n");
}

TEST(AdditionOptions, ReadBackWhatTheyWrite) {
  AdditionOptions options;
  options.pauseOnFocusLoss = true;
  options.window = {true, -1920, 40, 1536, 1152};
  const std::string text = EncodeAdditionOptions(options);
  EXPECT_NE(text.find("window=-1920,40,1536,1152\n"), std::string::npos) << text;
  const AdditionOptions read = Decode(text);
  EXPECT_TRUE(read.pauseOnFocusLoss);
  EXPECT_TRUE(SamePlacement(read.window, options.window));
  EXPECT_EQ(EncodeAdditionOptions(read), text);
}

TEST(AdditionOptions, EachOptionFallsBackOnItsOwnAndUnknownKeysAreIgnored) {
  const WindowPlacement placed = {true, 10, 20, 800, 600};
  struct Case {
    const char* what;
    std::string text;
    bool pause;
    WindowPlacement window;
  } cases[] = {
      {"empty", "", false, {}},
      {"set", "pause_on_focus_loss=yes\nwindow=10,20,800,600\n", true, placed},
      {"CR LF, spaces, no last line end", " pause_on_focus_loss = yes \r\nwindow = 10, 20 ,800,600", true, placed},
      {"a newer game's keys", "colour_palette=deuteranopia\npause_on_focus_loss=yes\nfuture.key=1\n", true, {}},
      {"comments and stray lines", "# pause_on_focus_loss=yes\n\nno equals sign\n=yes\n", false, {}},
      {"a bad value keeps the default", "pause_on_focus_loss=maybe\nwindow=10,20,800,600\n", false, placed},
      {"upper case is not a value", "pause_on_focus_loss=YES\n", false, {}},
      {"the last of a key given twice", "pause_on_focus_loss=yes\npause_on_focus_loss=no\n", false, {}},
      {"a size of zero", "window=10,20,0,600\n", false, {}},
      {"three numbers", "window=10,20,800\n", false, {}},
      {"five numbers", "window=10,20,800,600,1\n", false, {}},
      {"too big", "window=10,20,800,32768\n", false, {}},
      {"not a number", "window=10,20,8o0,600\n", false, {}},
      {"a lone minus", "window=-,20,800,600\n", false, {}},
      {"a placement forgotten", "window=10,20,800,600\nwindow=none\n", false, {}},
      {"not UTF-8", "pause_on_focus_loss=y\xE9s\nwindow=10,20,800,600\n\xFF\xFE=1\n", false, placed},
      {"a zero byte: not an options file", std::string("pause_on_focus_loss=yes\n\0", 25), false, {}},
  };
  for (const Case& c : cases) {
    const AdditionOptions options = Decode(c.text);
    EXPECT_EQ(options.pauseOnFocusLoss, c.pause) << c.what;
    EXPECT_TRUE(SamePlacement(options.window, c.window)) << c.what;
  }
  std::string huge(kMaxAdditionOptionsFileBytes, '#');
  huge += "\npause_on_focus_loss=yes\n";
  EXPECT_FALSE(Decode(huge).pauseOnFocusLoss) << "a file above the limit";
}

TEST(AdditionOptions, TheFileIsReplacedWholeAndAMissingOneGivesTheDefaults) {
  ScratchDirectory dir;
  const std::string path = dir.File(kAdditionOptionsFileName);
  EXPECT_FALSE(LoadAdditionOptions(path.c_str()).pauseOnFocusLoss);
  AdditionOptions options;
  options.pauseOnFocusLoss = true;
  ASSERT_TRUE(SaveAdditionOptions(path.c_str(), options));
  const std::vector<uint8_t> bytes = ReadBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), EncodeAdditionOptions(options));
  EXPECT_TRUE(LoadAdditionOptions(path.c_str()).pauseOnFocusLoss);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{kAdditionOptionsFileName});
  EXPECT_FALSE(SaveAdditionOptions(dir.File("missing/options.txt").c_str(), options));
  EXPECT_FALSE(LoadAdditionOptions(nullptr).pauseOnFocusLoss);
}

}  // namespace
