/*
 * Pins down the text format of the options file and how it survives reading, rewriting and damage.
 * Options are encoded to key=value lines and decoded again in memory, first alone and then merged
 * with the bytes of a previous file whose unknown keys must be carried over. The last test runs
 * the same rules through load and save on a real path in a scratch directory. Decoding reports no
 * errors: whatever cannot be read shows up as a default value.
 */
#include "io/addition_options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

// Passes the length along with the bytes, so that a zero byte inside the text reaches the decoder
// instead of ending the input early.
AdditionOptions Decode(const std::string& text) {
  return DecodeAdditionOptions(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Compares the numbers even when neither placement is remembered. A rejected line such as
// "window=10,20,800" must therefore leave the whole placement at its defaults, with no half-read x
// or y behind.
bool SamePlacement(const WindowPlacement& a, const WindowPlacement& b) {
  return a.remembered == b.remembered && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(AdditionOptions, TheDefaultsKeepTheOriginalGame) {
  const AdditionOptions options;
  EXPECT_FALSE(options.pauseOnFocusLoss);
  EXPECT_FALSE(options.window.remembered);
  // The text is compared whole, so the heading line, the order of the keys and the line ends are
  // part of what is fixed here.
  EXPECT_EQ(EncodeAdditionOptions(options),
            "# Quorix: the options of the additions; settings.dat holds the others.\n"
            "pause_on_focus_loss=no\n"
            "window=none\n");
}

TEST(AdditionOptions, ReadBackWhatTheyWrite) {
  AdditionOptions options;
  options.pauseOnFocusLoss = true;
  // A negative x is a valid position, as on a monitor to the left of the main one, so the minus
  // sign has to survive the round trip.
  options.window = {true, -1920, 40, 1536, 1152};
  const std::string text = EncodeAdditionOptions(options);
  // Looks at the text itself, because a round trip alone would also pass if writer and reader
  // shared the same mistake.
  EXPECT_NE(text.find("window=-1920,40,1536,1152\n"), std::string::npos) << text;
  const AdditionOptions read = Decode(text);
  EXPECT_TRUE(read.pauseOnFocusLoss);
  EXPECT_TRUE(SamePlacement(read.window, options.window));
  EXPECT_EQ(EncodeAdditionOptions(read), text);
}

// A bad value costs its own option only: "maybe" leaves the pause off while the window line beside
// it is still taken. A zero byte is different and discards the file whole, even the valid line
// before it.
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
  // The filler is one long comment line, and the newline after it makes the option a proper line
  // of its own. Only the size check can keep the "yes" from being read.
  std::string huge(kMaxAdditionOptionsFileBytes, '#');
  huge += "\npause_on_focus_loss=yes\n";
  EXPECT_FALSE(Decode(huge).pauseOnFocusLoss) << "a file above the limit";
}

// A write keeps the keys this game does not know, so that the options of a newer game (or
// the ones a player or a packager wrote by hand) outlive a session of this one; what the
// game knows it writes afresh.
TEST(AdditionOptions, AWriteKeepsTheLinesOfUnknownKeysAndNothingElseOfTheOldFile) {
  AdditionOptions options;
  options.pauseOnFocusLoss = true;
  const std::string written = EncodeAdditionOptions(options);
  // The previous bytes on disk and the lines expected to survive from them.
  struct Case {
    const char* what;
    std::string previous;
    std::string kept;  // what follows the options' own text
  } cases[] = {
      {"no file", "", ""},
      {"the game's own text", EncodeAdditionOptions(AdditionOptions()), ""},
      {"unknown keys in their order, trimmed, CR LF gone",
       "zoom = 2\r\npause_on_focus_loss=no\n  theme=dark  \nzoom=3", "zoom = 2\ntheme=dark\nzoom=3\n"},
      {"comments, blank lines and lines without a key go", "# mine\n\nnonsense\n=lost\nkept=1\n", "kept=1\n"},
      {"a known key's old or damaged value goes", "window=bad\npause_on_focus_loss=maybe\n", ""},
      {"a file with a zero byte keeps nothing", std::string("zoom=2\n\0x", 9), ""},
      {"a file above the limit keeps nothing", "zoom=2\n" + std::string(kMaxAdditionOptionsFileBytes, '#'), ""},
  };
  for (const Case& c : cases) {
    const std::string text = EncodeAdditionOptionsKeeping(
        options, reinterpret_cast<const uint8_t*>(c.previous.data()), c.previous.size());
    // Exact equality also proves the order: the options' own text first, then the kept lines and
    // nothing more.
    EXPECT_EQ(text, written + c.kept) << c.what;
    // Kept lines come after the new ones and the last of a repeated key wins, so an old
    // "pause_on_focus_loss=no" carried over by mistake would undo the new "yes".
    EXPECT_TRUE(Decode(text).pauseOnFocusLoss) << c.what << ": the new value is the one read back";
  }
  EXPECT_EQ(EncodeAdditionOptionsKeeping(options, nullptr, 0), written);
}

// Kept lines never make a file the next start would refuse as too big, losing every option.
TEST(AdditionOptions, KeptLinesStopBeforeTheFileOutgrowsTheLimit) {
  // 109 bytes: 8 for the key and equals sign, 100 for the value and 1 for the line end.
  const std::string line = "unknown=" + std::string(100, 'x') + "\n";
  // Filled up to the limit but not past it, so the old file is still accepted. It is the options'
  // own text in front that leaves no room for all of its lines.
  std::string previous;
  while (previous.size() + line.size() <= kMaxAdditionOptionsFileBytes) previous += line;
  AdditionOptions options;
  options.pauseOnFocusLoss = true;
  const std::string text = EncodeAdditionOptionsKeeping(
      options, reinterpret_cast<const uint8_t*>(previous.data()), previous.size());
  EXPECT_LE(text.size(), kMaxAdditionOptionsFileBytes);
  // Less than one line of room may be left; otherwise another line would have fitted.
  EXPECT_GT(text.size(), kMaxAdditionOptionsFileBytes - line.size()) << "as many lines as fit";
  EXPECT_EQ(text.back(), '\n') << "whole lines only";
  EXPECT_TRUE(Decode(text).pauseOnFocusLoss);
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
  // The folder lists the options file alone, so the save left no temporary beside it.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{kAdditionOptionsFileName});
  // Spells "z=1" and then "pause_on", a line without an equals sign. Saving reads this old content
  // first, keeps the former line and drops the latter.
  WriteBytes(path, {'z', '=', '1', '\n', 'p', 'a', 'u', 's', 'e', '_', 'o', 'n', '\n'});
  options.pauseOnFocusLoss = false;
  ASSERT_TRUE(SaveAdditionOptions(path.c_str(), options));
  const std::vector<uint8_t> again = ReadBytes(path);
  EXPECT_EQ(std::string(again.begin(), again.end()), EncodeAdditionOptions(options) + "z=1\n") << "the unknown key kept";
  // The folder "missing" does not exist, and the failed save is reported through the return value.
  EXPECT_FALSE(SaveAdditionOptions(dir.File("missing/options.txt").c_str(), options));
  EXPECT_FALSE(LoadAdditionOptions(nullptr).pauseOnFocusLoss);
}

}  // namespace
