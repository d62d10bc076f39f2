#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "scratch_directory.h"
#include "xvfb_server.h"

namespace {

std::string Probe() { return BinaryDirectory() + "/platform_probe"; }

// With neither GTK nor SDL able to show a window the message still reaches the user, on
// standard error, and the program goes on.
TEST(PlatformMessageBox, WithoutADisplayGoesToStandardError) {
  ChildProcess child({Probe(), "messagebox", "Couldn't load saved puzzle!", "Error"},
                     {"SDL_VIDEODRIVER=offscreen"}, {"DISPLAY", "WAYLAND_DISPLAY"});
  std::string line;
  ASSERT_TRUE(child.ReadLine(&line, 20000));
  EXPECT_EQ(line, "dismissed");
  EXPECT_EQ(child.Wait(10000), 0);
  EXPECT_EQ(child.ReadAllStderr(), "Error: Couldn't load saved puzzle!\n");
}

class MessageBoxOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (xvfb.display.empty()) GTEST_SKIP() << "Xvfb could not be started";
    runtimeDir = MakeTempDirectory();
  }
  void TearDown() override { RemoveTree(runtimeDir); }

  // Shows the box in a probe, checks that it waits, keeps a screenshot, presses Enter on
  // it and checks that it returned. The id's WM_CLASS tells whose dialog it was.
  std::string ShowAndDismiss(const std::string& text, const std::vector<std::string>& env,
                             const std::string& screenshot) {
    std::vector<std::string> set = env;
    set.push_back("DISPLAY=" + xvfb.display);
    set.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    ChildProcess child({Probe(), "messagebox", text, "Error"}, set, {"WAYLAND_DISPLAY"});
    std::string id = xvfb.AwaitWindow("Error");
    EXPECT_FALSE(id.empty()) << child.ReadAllStderr();
    if (id.empty()) return "";
    EXPECT_EQ(child.Wait(300), -1) << "returned before it was dismissed";
    std::string windowClass = xvfb.Run({"xprop", "-id", id, "WM_CLASS"});
    xvfb.Run({"import", "-window", "root", std::string(QUORIX_TEST_OUTPUT_DIR "/") + screenshot});

    // Without a window manager nothing focuses the dialog: focus it, then press Enter on OK.
    for (int attempt = 0; attempt < 10 && child.Wait(0) < 0; ++attempt) {
      xvfb.Run({"xdotool", "windowfocus", "--sync", id, "key", "Return"});
      child.Wait(500);
    }
    std::string line;
    EXPECT_TRUE(child.ReadLine(&line, 1000));
    EXPECT_EQ(line, "dismissed");
    EXPECT_EQ(child.Wait(10000), 0);
    EXPECT_EQ(child.ReadAllStderr(), "");
    return windowClass;
  }

  XvfbServer xvfb;
  std::string runtimeDir;
};

// The text names a file whose name is not UTF-8 (Latin-1 "caf\xe9"), as a path on disk may
// be: GTK must show it without complaints on standard error.
TEST_F(MessageBoxOnXvfb, GtkDialogWaitsForOk) {
  std::string windowClass =
      ShowAndDismiss("Failed to open DIB file /pictures/caf\xe9.bmp.\n", {}, "platform_message_box_gtk.png");
  EXPECT_NE(windowClass.find("platform_probe"), std::string::npos) << windowClass;
}

// GTK cannot start when told to use a Wayland display that does not exist; SDL's own
// dialog on the X display takes over.
TEST_F(MessageBoxOnXvfb, SdlDialogWhenGtkCannotStart) {
  std::string windowClass =
      ShowAndDismiss("Couldn't load saved puzzle!", {"GDK_BACKEND=wayland"}, "platform_message_box_sdl.png");
  EXPECT_EQ(windowClass.find("platform_probe"), std::string::npos) << windowClass;
}

// Keys typed into the game's window while the box is open are dropped once it is
// dismissed; the box keeps its own keys (Return dismisses it).
TEST_F(MessageBoxOnXvfb, KeysOnTheGameMeanwhileAreDropped) {
  ChildProcess child({Probe(), "messagebox-over-window", "Couldn't load saved puzzle!", "Error"},
                     {"DISPLAY=" + xvfb.display, "XDG_RUNTIME_DIR=" + runtimeDir}, {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  std::string line;
  ASSERT_TRUE(child.ReadLine(&line, 20000)) << child.ReadAllStderr();
  ASSERT_EQ(line, "ready");
  std::string game = xvfb.AwaitWindow("Quorix probe");
  std::string box = xvfb.AwaitWindow("Error");
  ASSERT_FALSE(game.empty());
  ASSERT_FALSE(box.empty()) << child.ReadAllStderr();
  xvfb.Run({"xdotool", "windowfocus", "--sync", game, "key", "5", "Delete", "ctrl+z"});
  for (int attempt = 0; attempt < 10 && child.Wait(0) < 0; ++attempt) {
    xvfb.Run({"xdotool", "windowfocus", "--sync", box, "key", "Return"});
    child.Wait(500);
  }
  ASSERT_TRUE(child.ReadLine(&line, 10000));
  EXPECT_EQ(line, "clicks 0 keys 0");
  EXPECT_EQ(child.Wait(10000), 0);
}

}  // namespace
