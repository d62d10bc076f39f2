#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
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

std::string FirstLine(const std::string& display, const std::vector<std::string>& argv) {
  ChildProcess child(argv, {"DISPLAY=" + display});
  std::string line;
  if (!child.ReadLine(&line, 10000)) line.clear();
  child.Wait(10000);
  return line;
}

// The GTK dialog shows under its caption, stays until dismissed, and returns then. The
// text names a file whose name is not UTF-8 (Latin-1 "caf\xe9"), as a path on disk may be:
// it must show without GTK's complaints. A screenshot lands among the test outputs.
TEST(PlatformMessageBox, GtkDialogWaitsForOk) {
  XvfbServer xvfb;
  if (xvfb.display.empty()) GTEST_SKIP() << "Xvfb could not be started";
  ChildProcess child({Probe(), "messagebox", "Failed to open DIB file /pictures/caf\xe9.bmp.\n", "Error"},
                     {"DISPLAY=" + xvfb.display}, {"WAYLAND_DISPLAY"});
  std::string id = FirstLine(xvfb.display, {"xdotool", "search", "--sync", "--name", "^Error$"});
  ASSERT_FALSE(id.empty()) << child.ReadAllStderr();
  EXPECT_EQ(child.Wait(300), -1) << "returned before it was dismissed";
  FirstLine(xvfb.display, {"import", "-window", "root", QUORIX_TEST_OUTPUT_DIR "/platform_message_box.png"});

  // Without a window manager nothing focuses the dialog: focus it, then press Enter on OK.
  for (int attempt = 0; attempt < 10 && child.Wait(0) < 0; ++attempt) {
    FirstLine(xvfb.display, {"xdotool", "windowfocus", "--sync", id, "key", "Return"});
    child.Wait(500);
  }
  std::string line;
  EXPECT_TRUE(child.ReadLine(&line, 1000));
  EXPECT_EQ(line, "dismissed");
  EXPECT_EQ(child.Wait(10000), 0);
  EXPECT_EQ(child.ReadAllStderr(), "");
}

}  // namespace
