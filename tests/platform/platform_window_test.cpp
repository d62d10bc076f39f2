#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "child_process.h"
#include "scratch_directory.h"
#include "platform/platform.h"
#include "xvfb_server.h"

namespace {

std::string Probe() { return BinaryDirectory() + "/platform_probe"; }

// Xvfb's own limit: the clients it serves at once, itself among them.
constexpr int kXvfbMaxClients = 256;

int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The game must not run where nobody can see it: each of these ends with no window and
// exactly one line on standard error.
TEST(PlatformWindow, RefusedWithoutARealDisplay) {
  std::string runtimeDir = MakeTempDirectory();
  struct Case {
    const char* what;
    std::vector<std::string> set;
  } cases[] = {
      {"offscreen driver", {"SDL_VIDEODRIVER=offscreen"}},
      {"dummy driver", {"SDL_VIDEODRIVER=dummy"}},
      {"no display named", {"DISPLAY="}},
      // SDL, left to itself, would go on from the X driver to its offscreen driver there.
      {"a display nobody serves", {"DISPLAY=:9999", "XDG_RUNTIME_DIR=" + runtimeDir}},
  };
  for (Case& c : cases) {
    std::vector<std::string> unset = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    if (c.set[0].rfind("SDL_VIDEODRIVER", 0) != 0) unset.push_back("SDL_VIDEODRIVER");
    ChildProcess child({Probe(), "window", "0"}, c.set, unset);
    EXPECT_EQ(child.Wait(20000), 1) << c.what;
    std::string err = child.ReadAllStderr();
    EXPECT_EQ(CountLines(err), 1) << c.what << ": " << err;
    EXPECT_NE(err.find("cannot open a window"), std::string::npos) << c.what << ": " << err;
    std::string line;
    EXPECT_FALSE(child.ReadLine(&line, 100)) << c.what << " printed " << line;
  }
  RemoveTree(runtimeDir);
}

// A display that is there but takes no more clients: the game says which display failed,
// and never goes on to a window nobody sees. The X library prints the server's reason.
TEST(PlatformWindow, AServerAtItsLimitOfClientsIsReportedNotPassedOver) {
  XvfbServer xvfb;
  if (xvfb.display.empty()) GTEST_SKIP() << "Xvfb could not be started";
  std::vector<int> held;  // connections that take the server's places without a word
  const std::string socketPath = "/tmp/.X11-unix/X" + xvfb.display.substr(1);
  for (int i = 0; i < kXvfbMaxClients; ++i) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << i;
    held.push_back(fd);
  }
  std::string runtimeDir = MakeTempDirectory();
  ChildProcess child({Probe(), "window", "0"}, {"DISPLAY=" + xvfb.display, "XDG_RUNTIME_DIR=" + runtimeDir},
                     {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(child.Wait(20000), 1);
  const std::string err = child.ReadAllStderr();
  EXPECT_NE(err.find("cannot open a window: cannot connect to the X display \"" + xvfb.display + "\"\n"),
            std::string::npos) << err;
  EXPECT_NE(err.find("Maximum number of clients reached"), std::string::npos) << err;
  EXPECT_EQ(err.find("offscreen"), std::string::npos) << err;
  for (int fd : held) close(fd);
  RemoveTree(runtimeDir);
}

// Runs a command against the test's X server and returns its first output line.
std::string RunOnDisplay(const std::string& display, const std::vector<std::string>& argv) {
  ChildProcess child(argv, {"DISPLAY=" + display});
  std::string line;
  if (!child.ReadLine(&line, 10000)) line.clear();
  child.Wait(10000);
  return line;
}

// Reads lines until `expected` comes; other events (the pointer entering, say) may come first.
bool AwaitLine(ChildProcess* child, const std::string& expected) {
  std::string line;
  while (child->ReadLine(&line, 10000)) {
    if (line == expected) return true;
  }
  return false;
}

// Sends the probe what a desktop's "close" and a kill both come down to, and expects it
// to report the close and end with status 0.
void ExpectCloseOnSigterm(ChildProcess* probe) {
  probe->Signal(SIGTERM);
  EXPECT_TRUE(AwaitLine(probe, "close 0 0"));
  EXPECT_EQ(probe->Wait(10000), 0);
}

// The variables that would choose another display or scale than the test's.
const std::vector<std::string> kOtherDisplayVariables = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "GDK_SCALE"};

class PlatformWindowOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (xvfb.display.empty()) GTEST_SKIP() << "Xvfb could not be started";
  }
  std::unique_ptr<ChildProcess> StartProbe(const std::vector<std::string>& args,
                                          std::vector<std::string> environment = {}) {
    std::vector<std::string> argv = {Probe()};
    argv.insert(argv.end(), args.begin(), args.end());
    environment.push_back("DISPLAY=" + xvfb.display);
    return std::make_unique<ChildProcess>(argv, environment, kOtherDisplayVariables);
  }
  // The probe's window, once it is mapped.
  std::string ProbeWindow() {
    return RunOnDisplay(xvfb.display, {"xdotool", "search", "--sync", "--name", "^Quorix probe$"});
  }
  void Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    RunOnDisplay(xvfb.display, argv);
  }
  XvfbServer xvfb;
};

// The scene needs 24 colour bits, a deep depth buffer, double buffering and OpenGL 1.1's
// fixed-function calls (a core profile would refuse them).
TEST_F(PlatformWindowOnXvfb, OpensTheContextTheSceneNeedsAndHoldsTheRefreshRate) {
  auto probe = StartProbe({"window", "30"});
  std::string format, size, frame;
  ASSERT_TRUE(probe->ReadLine(&format, 20000)) << probe->ReadAllStderr();
  int colour = 0, depth = 0, doubleBuffered = 0, fixedFunction = 0;
  ASSERT_EQ(std::sscanf(format.c_str(), "colour %d depth %d double %d fixed %d", &colour, &depth,
                        &doubleBuffered, &fixedFunction), 4) << format;
  EXPECT_EQ(colour, 24);
  EXPECT_GE(depth, 24);
  EXPECT_EQ(doubleBuffered, 1);
  EXPECT_EQ(fixedFunction, 1);

  ASSERT_TRUE(probe->ReadLine(&size, 20000));
  EXPECT_EQ(size, "size 1024 768");
  ASSERT_TRUE(probe->ReadLine(&frame, 20000));
  double ms = 0;
  ASSERT_EQ(std::sscanf(frame.c_str(), "frame_ms %lf", &ms), 1) << frame;
  // Xvfb has no vsync: without the sleep an empty frame takes well under a millisecond.
  EXPECT_GE(ms, 10.0);
  std::string refresh;
  ASSERT_TRUE(probe->ReadLine(&refresh, 20000));
  int hz = 0;
  ASSERT_EQ(std::sscanf(refresh.c_str(), "refresh %d", &hz), 1) << refresh;
  EXPECT_GT(hz, 0);
  EXPECT_GE(ms, 1000.0 / hz - 2.0);
  EXPECT_EQ(probe->Wait(10000), 0);
}

// A part shown leaves the rest of the window as the last swap showed it and the back
// buffer as it was drawn, for the next frame to draw over.
TEST_F(PlatformWindowOnXvfb, APartShownChangesOnlyThatPartAndKeepsTheBackBuffer) {
  auto probe = StartProbe({"parts"});
  std::string line, nullWindow;
  ASSERT_TRUE(probe->ReadLine(&line, 20000)) << probe->ReadAllStderr();
  EXPECT_EQ(line, "shown 1 back 0000ff inside 0000ff outside ff0000");
  ASSERT_TRUE(probe->ReadLine(&nullWindow, 20000));
  EXPECT_EQ(nullWindow, "null window 0");
  EXPECT_EQ(probe->Wait(10000), 0);
}

TEST_F(PlatformWindowOnXvfb, MouseResizeAndCloseArriveInClientPixels) {
  auto probe = StartProbe({"events", "30"});
  ASSERT_TRUE(AwaitLine(probe.get(), "ready 1024 768")) << probe->ReadAllStderr();
  std::string id = ProbeWindow();
  ASSERT_FALSE(id.empty());

  Xdotool({"mousemove", "--window", id, "100", "50"});
  EXPECT_TRUE(AwaitLine(probe.get(), "move 100 50"));
  Xdotool({"click", "1"});
  EXPECT_TRUE(AwaitLine(probe.get(), "leftdown 100 50"));
  EXPECT_TRUE(AwaitLine(probe.get(), "leftup 100 50"));
  Xdotool({"mousemove", "--window", id, "300", "200", "click", "3"});
  EXPECT_TRUE(AwaitLine(probe.get(), "rightdown 300 200"));
  EXPECT_TRUE(AwaitLine(probe.get(), "rightup 300 200"));
  Xdotool({"windowsize", id, "640", "480"});
  EXPECT_TRUE(AwaitLine(probe.get(), "resized 640 480"));

  ExpectCloseOnSigterm(probe.get());
}

// One number of xwininfo's report, "  <field>:  <number>"; -1 when it is not there.
int XwininfoNumber(const std::string& report, const std::string& field) {
  const size_t at = report.find("  " + field + ":");
  return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + field.size() + 3);
}

// The first window on screens large and small, with panels and scales as an X desktop
// sets them before the game starts (the work area as its window manager publishes it,
// Xft.dpi in the server's resources, GDK_SCALE in the environment): its client size, and
// its place centred in the work area. Xvfb runs no window manager, so there is no frame.
TEST(PlatformWindowFirstSize, FitsTheScreenItOpensOnAtTheDesktopsScale) {
  struct Case {
    const char* what;
    const char* screen;
    const char* workArea;  // "x,y,width,height", or null for the whole screen
    const char* xftDpi;    // null: no resources
    const char* gdkScale;  // null: unset
    int x, y, width, height;
  } cases[] = {
      {"nothing said: as before", "1024x768x24", nullptr, nullptr, nullptr, 0, 0, 1024, 768},
      {"a large screen at 200 %", "3840x2160x24", nullptr, "192", nullptr, 896, 312, 2048, 1536},
      {"a large screen at 150 %, a panel at the left", "3840x2160x24", "100,0,3740,2160", "144", nullptr,
       1202, 504, 1536, 1152},
      {"GDK_SCALE over Xft.dpi", "2560x1600x24", nullptr, "120", "2", 256, 32, 2048, 1536},
      {"a small laptop with a panel on top", "1366x768x24", "0,32,1366,736", nullptr, nullptr, 193, 32, 980, 735},
      {"a small screen at 150 %", "800x600x24", nullptr, "144", nullptr, 0, 0, 800, 600},
  };
  for (const Case& c : cases) {
    XvfbServer xvfb(c.screen);
    ASSERT_FALSE(xvfb.display.empty()) << "Xvfb could not be started for " << c.what;
    if (c.workArea) xvfb.Run({"xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", c.workArea});
    if (c.xftDpi)
      xvfb.Run({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                std::string("Xft.dpi:\t") + c.xftDpi + "\n"});
    std::vector<std::string> set = {"DISPLAY=" + xvfb.display}, unset = kOtherDisplayVariables;
    if (c.gdkScale) set.push_back(std::string("GDK_SCALE=") + c.gdkScale);
    ChildProcess probe({Probe(), "events", "30"}, set, unset);
    std::string ready;
    ASSERT_TRUE(probe.ReadLine(&ready, 20000)) << c.what << ": " << probe.ReadAllStderr();
    EXPECT_EQ(ready, "ready " + std::to_string(c.width) + " " + std::to_string(c.height)) << c.what;
    const std::string report = xvfb.Run({"xwininfo", "-id", xvfb.AwaitWindow("Quorix probe")});
    EXPECT_EQ(XwininfoNumber(report, "Absolute upper-left X"), c.x) << c.what << "\n" << report;
    EXPECT_EQ(XwininfoNumber(report, "Absolute upper-left Y"), c.y) << c.what;
    EXPECT_EQ(XwininfoNumber(report, "Width"), c.width) << c.what;
    EXPECT_EQ(XwininfoNumber(report, "Height"), c.height) << c.what;
    ExpectCloseOnSigterm(&probe);
  }
}

// Keys come as the game tells them apart: digits of the main row by their place, Shift,
// Ctrl and Alt held with them, and a held key's repeats marked as such.
// The modifier keys themselves come as other keys.
TEST_F(PlatformWindowOnXvfb, KeysArriveWithTheirModifiersAndRepeats) {
  auto probe = StartProbe({"events", "30"});
  ASSERT_TRUE(AwaitLine(probe.get(), "ready 1024 768")) << probe->ReadAllStderr();
  std::string id = ProbeWindow();
  ASSERT_FALSE(id.empty());
  Xdotool({"windowfocus", "--sync", id});

  struct Case {
    const char* pressed;  // as xdotool names it
    const char* expected;
  } cases[] = {
      {"Left", "key left 0 0 digits"},          {"Right", "key right 0 0 digits"},
      {"Up", "key up 0 0 digits"},              {"Down", "key down 0 0 digits"},
      {"7", "key digit7 0 0 digits"},           {"0", "key digit0 0 0 digits"},
      {"shift+3", "key digit3 1 0 digits"},     {"ctrl+4", "key digit4 2 0 digits"},
      {"ctrl+z", "key letter-z 2 0 digits"},    {"ctrl+shift+z", "key letter-z 3 0 digits"},
      {"ctrl+alt+q", "key letter-q 6 0 digits"}, {"Delete", "key delete 0 0 digits"},
      {"BackSpace", "key backspace 0 0 digits"}, {"Escape", "key escape 0 0 digits"},
      {"F1", "key f1 0 0 digits"},              {"F2", "key other 0 0 digits"},
  };
  for (const Case& c : cases) {
    Xdotool({"key", c.pressed});
    EXPECT_TRUE(AwaitLine(probe.get(), c.expected)) << c.pressed;
  }
  // X repeats a held key after its delay: the first press, then repeats.
  Xdotool({"keydown", "Right"});
  EXPECT_TRUE(AwaitLine(probe.get(), "key right 0 0 digits"));
  EXPECT_TRUE(AwaitLine(probe.get(), "key right 0 1 digits"));
  Xdotool({"keyup", "Right"});

  ExpectCloseOnSigterm(probe.get());
}

// The main row's digits by their place on every layout, with what the layout in use
// makes of Shift: French types them only with Shift, German and English without. A
// layout changed while the game runs counts from the next key.
TEST_F(PlatformWindowOnXvfb, DigitKeysSayWhetherTheLayoutTypesDigitsWithShift) {
  auto probe = StartProbe({"events", "60"});
  ASSERT_TRUE(AwaitLine(probe.get(), "ready 1024 768")) << probe->ReadAllStderr();
  std::string id = ProbeWindow();
  ASSERT_FALSE(id.empty());
  Xdotool({"windowfocus", "--sync", id});
  struct Case {
    const char* layout;
    const char* pressed;  // as xdotool names it on that layout
    const char* expected;
  } cases[] = {
      {"us", "7", "key digit7 0 0 digits"},           {"us", "shift+7", "key digit7 1 0 digits"},
      {"fr", "egrave", "key digit7 0 0 shifted"},     {"fr", "shift+egrave", "key digit7 1 0 shifted"},
      {"fr", "ctrl+egrave", "key digit7 2 0 shifted"}, {"fr", "shift+agrave", "key digit0 1 0 shifted"},
      {"fr", "ctrl+w", "key letter-w 2 0 digits"},    // where English has z
      {"de", "7", "key digit7 0 0 digits"},           {"de", "shift+7", "key digit7 1 0 digits"},
      {"de", "ctrl+y", "key letter-y 2 0 digits"},
  };
  std::string layout;
  for (const Case& c : cases) {
    if (layout != c.layout) {
      layout = c.layout;
      ASSERT_EQ(xvfb.Run({"setxkbmap", layout}), "") << layout;
    }
    Xdotool({"key", c.pressed});
    EXPECT_TRUE(AwaitLine(probe.get(), c.expected)) << c.layout << " " << c.pressed;
  }
  ExpectCloseOnSigterm(probe.get());
}

// Without Num Lock the keypad is the arrows and Delete it is marked with, its other keys
// nothing the game knows; with Num Lock it types digits, by its place. Xvfb starts with
// Num Lock off. The keys are named as they are without Num Lock, so that xdotool presses
// them alone (for a keysym of Num Lock's level it would toggle Num Lock on its own).
TEST_F(PlatformWindowOnXvfb, KeypadMovesWithoutNumLockAndTypesDigitsWithIt) {
  auto probe = StartProbe({"events", "60"});
  ASSERT_TRUE(AwaitLine(probe.get(), "ready 1024 768")) << probe->ReadAllStderr();
  std::string id = ProbeWindow();
  ASSERT_FALSE(id.empty());
  Xdotool({"windowfocus", "--sync", id});
  struct Case {
    const char* pressed;
    const char* expected;
  } cases[] = {
      {"KP_Up", "key up 0 0 digits"},         {"KP_Down", "key down 0 0 digits"},
      {"KP_Left", "key left 0 0 digits"},     {"KP_Right", "key right 0 0 digits"},
      {"KP_Delete", "key delete 0 0 digits"}, {"KP_Home", "key other 0 0 digits"},
      {"KP_Begin", "key other 0 0 digits"},   {"KP_Insert", "key other 0 0 digits"},
      {"ctrl+KP_Up", "key up 2 0 digits"},
      {"Num_Lock", "key other 0 0 digits"},   // on
      {"KP_Up", "key digit8 0 0 digits"},     {"KP_Down", "key digit2 0 0 digits"},
      {"KP_Begin", "key digit5 0 0 digits"},  {"KP_Insert", "key digit0 0 0 digits"},
      {"KP_Delete", "key other 0 0 digits"},  {"ctrl+KP_Prior", "key digit9 2 0 digits"},
      {"Num_Lock", "key other 0 0 digits"},   // off again
      {"KP_Right", "key right 0 0 digits"},
  };
  for (const Case& c : cases) {
    Xdotool({"key", c.pressed});
    EXPECT_TRUE(AwaitLine(probe.get(), c.expected)) << c.pressed;
  }
  ExpectCloseOnSigterm(probe.get());
}

// One wait's result line, "<event or timeout> X Y ms <milliseconds>".
struct WaitResult {
  std::string what;
  int x = 0, y = 0;
  double ms = -1;
};

bool ReadWaitResult(ChildProcess* child, WaitResult* result) {
  std::string line;
  if (!child->ReadLine(&line, 40000)) return false;
  char what[32] = {};
  return std::sscanf(line.c_str(), "%31s %d %d ms %lf", what, &result->x, &result->y, &result->ms) == 4 &&
         (result->what = what, true);
}

// The bounds are far apart on purpose: what is tested is that a wait ends when an event
// comes, and only then or at its timeout, not how fast.
TEST_F(PlatformWindowOnXvfb, WaitingEndsWithTheFirstGameEventOrTheTimeout) {
  {
    // Nothing comes: the whole timeout, and not much more.
    auto probe = StartProbe({"wait", "400", "2"});
    ASSERT_TRUE(AwaitLine(probe.get(), "ready")) << probe->ReadAllStderr();
    for (int i = 0; i < 2; ++i) {
      WaitResult result;
      ASSERT_TRUE(ReadWaitResult(probe.get(), &result));
      EXPECT_EQ(result.what, "timeout");
      EXPECT_GE(result.ms, 399.0);
      EXPECT_LT(result.ms, 5000.0);
    }
    EXPECT_EQ(probe->Wait(10000), 0);
  }
  {
    // A mouse move ends a long wait, and so does a close request.
    auto probe = StartProbe({"wait", "30000", "2"});
    ASSERT_TRUE(AwaitLine(probe.get(), "ready")) << probe->ReadAllStderr();
    std::string id = ProbeWindow();
    Xdotool({"mousemove", "--window", id, "120", "80"});
    WaitResult result;
    ASSERT_TRUE(ReadWaitResult(probe.get(), &result));
    EXPECT_EQ(result.what, "move");
    EXPECT_EQ(result.x, 120);
    EXPECT_EQ(result.y, 80);
    EXPECT_LT(result.ms, 20000.0);
    probe->Signal(SIGTERM);
    ASSERT_TRUE(ReadWaitResult(probe.get(), &result));
    EXPECT_EQ(result.what, "close");
    EXPECT_LT(result.ms, 20000.0);
    EXPECT_EQ(probe->Wait(10000), 0);
  }
  {
    // A key ends a long wait as well; the focus coming to the window does not.
    auto probe = StartProbe({"wait", "30000", "1"});
    ASSERT_TRUE(AwaitLine(probe.get(), "ready")) << probe->ReadAllStderr();
    std::string id = ProbeWindow();
    Xdotool({"windowfocus", "--sync", id});
    Xdotool({"key", "5"});
    WaitResult result;
    ASSERT_TRUE(ReadWaitResult(probe.get(), &result));
    EXPECT_EQ(result.what, "key");
    EXPECT_LT(result.ms, 20000.0);
    EXPECT_EQ(probe->Wait(10000), 0);
  }
  {
    // What the game does not handle (the window moved) is passed over, and the wait goes on.
    auto probe = StartProbe({"wait", "3000", "1"});
    ASSERT_TRUE(AwaitLine(probe.get(), "ready")) << probe->ReadAllStderr();
    std::string id = ProbeWindow();
    Xdotool({"windowmove", id, "20", "10"});
    WaitResult result;
    ASSERT_TRUE(ReadWaitResult(probe.get(), &result));
    EXPECT_EQ(result.what, "timeout");
    EXPECT_GE(result.ms, 2999.0);
    EXPECT_EQ(probe->Wait(10000), 0);
  }
  {
    // The tests' switch: no wait at all, however long the timeout.
    auto probe = StartProbe({"wait", "30000", "1"}, {std::string(kPlatformTestNoWaitingVariable) + "=1"});
    ASSERT_TRUE(AwaitLine(probe.get(), "ready")) << probe->ReadAllStderr();
    WaitResult result;
    ASSERT_TRUE(ReadWaitResult(probe.get(), &result));
    EXPECT_EQ(result.what, "timeout");
    EXPECT_LT(result.ms, 20000.0);
    EXPECT_EQ(probe->Wait(10000), 0);
  }
}

}  // namespace
