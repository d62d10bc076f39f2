#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "scratch_directory.h"
#include "platform/default_extension.h"
#include "platform/file_dialog_filter.h"
#include "xvfb_server.h"

namespace {

constexpr const char* kPuzzleFilter = "Saved puzzles (*.qrx)|*.qrx|All Files (*.*)|*.*||";
constexpr const char* kPictureFilter =
    "JPEG files (*.jpg)|*.jpg|TGA files (*.tga)|*.tga|BMP files (*.bmp)|*.bmp|All Files (*.*)|*.*||";
constexpr const char* kHtmlFilter = "HTML files (*.htm)|*.htm|All Files (*.*)|*.*||";

// Label and patterns of each choice on one line, "label=p1,p2;label=p1", to compare whole lists.
std::string Describe(const std::vector<FileDialogFilter>& choices) {
  std::string text;
  for (const FileDialogFilter& choice : choices) {
    if (!text.empty()) text += ";";
    text += choice.label + "=";
    for (size_t i = 0; i < choice.patterns.size(); ++i) text += (i ? "," : "") + choice.patterns[i];
  }
  return text;
}

TEST(FileDialogFilter, SplitsLabelsAndPatterns) {
  struct Case {
    const char* filter;
    const char* expected;
  } cases[] = {
      {kPuzzleFilter, "Saved puzzles (*.qrx)=*.qrx;All Files (*.*)=*.*"},
      {kPictureFilter,
       "JPEG files (*.jpg)=*.jpg;TGA files (*.tga)=*.tga;BMP files (*.bmp)=*.bmp;All Files (*.*)=*.*"},
      {kHtmlFilter, "HTML files (*.htm)=*.htm;All Files (*.*)=*.*"},
      {"Pictures|*.jpg; *.jpeg ;*.tga||", "Pictures=*.jpg,*.jpeg,*.tga"},
      {"A|*.a||B|*.b||", "A=*.a"},                 // the list ends at the first "||"
      {"A|*.a|B|*.b", "A=*.a;B=*.b"},              // or at the end of the text
      {"A|*.a|Left without patterns||", "A=*.a"},  // a label alone is dropped
      {"Empty| ; |A|*.a||", "A=*.a"},              // so is a choice of empty patterns
      {"|*.a||", ""},
      {"", ""},
      {nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(ParseFileDialogFilter(c.filter)), c.expected) << (c.filter ? c.filter : "null");
}

// The game's patterns ignore case and "*.*" takes every file; GTK's patterns would not.
TEST(FileDialogFilter, GlobsIgnoreCaseAndAllFilesMeansEveryName) {
  struct Case {
    const char* pattern;
    const char* glob;
  } cases[] = {
      {"*.qrx", "*.[qQ][rR][xX]"},
      {"*.JPG", "*.[jJ][pP][gG]"},
      {"*.*", "*"},
      {"*", "*"},
      {"back?.tga", "[bB][aA][cC][kK]?.[tT][gG][aA]"},
      {"[1].bmp", "[[]1].[bB][mM][pP]"},
      {"caf\xc3\xa9.htm", "[cC][aA][fF]\xc3\xa9.[hH][tT][mM]"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileDialogGlob(c.pattern), c.glob) << c.pattern;
}

TEST(DefaultExtension, AddedOnlyToANameWithoutOne) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  } cases[] = {
      {"/home/p/game", "qrx", "/home/p/game.qrx"},
      {"/home/p/game.qrx", "qrx", "/home/p/game.qrx"},
      {"/home/p/game.sav", "qrx", "/home/p/game.sav"},  // another extension is kept
      {"/home/p/notes.", "qrx", "/home/p/notes."},       // the player asked for no extension
      {"/home/p/.hidden", "qrx", "/home/p/.hidden.qrx"},
      {"/home/p.d/game", "qrx", "/home/p.d/game.qrx"},   // a dot in a folder does not count
      {"Quorix puzzle", "htm", "Quorix puzzle.htm"},
      {"/home/p/game", nullptr, "/home/p/game"},
      {"/home/p/game", "", "/home/p/game"},
      {"/home/p/", "qrx", "/home/p/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.expected) << c.path;
}

std::string Probe() { return BinaryDirectory() + "/platform_probe"; }

std::vector<std::string> DialogArgs(const char* kind, const char* owner, int size, int count, const char* extension,
                                    const std::string& initialName, const char* filter) {
  return {Probe(), "filedialog", kind, owner, std::to_string(size), std::to_string(count), extension, initialName,
          filter};
}

// Without a display for GTK the command goes on as if cancelled, and says why in one line.
TEST(PlatformFileDialog, CancelledWithOneLineWhenGtkCannotStart) {
  struct Case {
    const char* kind;
    std::vector<std::string> set, unset;
  } cases[] = {
      {"open", {}, {"DISPLAY", "WAYLAND_DISPLAY"}},
      {"save", {"DISPLAY=:31999", "GDK_BACKEND=x11"}, {"WAYLAND_DISPLAY"}},
  };
  for (const Case& c : cases) {
    ChildProcess child(DialogArgs(c.kind, "unowned", 512, 1, "qrx", "", kPuzzleFilter), c.set, c.unset);
    std::string line;
    ASSERT_TRUE(child.ReadLine(&line, 20000)) << c.kind;
    EXPECT_EQ(line, "cancelled") << c.kind;
    EXPECT_EQ(child.Wait(10000), 0) << c.kind;
    std::string errors = child.ReadAllStderr();
    EXPECT_NE(errors.find("cannot show a file dialog"), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
  }
}

// Drives the real GTK dialogs of a probe on a private X server with xdotool, as a player
// would with the keyboard.
class FileDialogOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (xvfb.display.empty()) GTEST_SKIP() << "Xvfb could not be started";
    folder = MakeTempDirectory();
    ASSERT_FALSE(folder.empty());
  }
  void TearDown() override {
    if (!folder.empty()) RemoveTree(folder);
  }

  // The probe runs with no session bus in a runtime folder of its own, as on a bare X server,
  // and with `moreSettings` ("NAME=value") besides.
  std::unique_ptr<ChildProcess> StartProbe(const std::vector<std::string>& argv,
                                           const std::vector<std::string>& moreSettings = {}) {
    std::vector<std::string> settings = {"DISPLAY=" + xvfb.display, "XDG_RUNTIME_DIR=" + folder};
    settings.insert(settings.end(), moreSettings.begin(), moreSettings.end());
    return std::make_unique<ChildProcess>(
        argv, settings,
        std::vector<std::string>{"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "GSETTINGS_BACKEND"});
  }

  // Waits for the dialog titled `title` (another than `previous`), checks that the probe
  // waits for it, and fits it on the test's screen.
  std::string AwaitDialog(ChildProcess& probe, const std::string& title, const std::string& previous = "") {
    std::string id = xvfb.AwaitWindow(title, previous);
    EXPECT_FALSE(id.empty()) << "no dialog " << title;
    if (id.empty()) return "";
    EXPECT_EQ(probe.Wait(300), -1) << "returned before the dialog was answered";
    xvfb.Run({"xdotool", "windowsize", "--sync", id, "900", "640"});
    return id;
  }

  // Types `path` into the dialog's name field (the location field of an open dialog,
  // which ctrl+L opens), over whatever it holds, and presses Return.
  void TypePathAndReturn(const std::string& id, const std::string& path, bool open) {
    xvfb.Run({"xdotool", "windowfocus", "--sync", id, "key", open ? "ctrl+l" : "ctrl+a"});
    Pause();
    xvfb.Run({"xdotool", "type", "--delay", "20", path});
    Pause();
    xvfb.Run({"xdotool", "key", "Return"});
  }

  void Press(const std::string& id, const char* key) {
    xvfb.Run({"xdotool", "windowfocus", "--sync", id});
    Pause();
    xvfb.Run({"xdotool", "key", key});
  }

  void Screenshot(const std::string& id, const std::string& name) {
    xvfb.Run({"import", "-window", id, std::string(QUORIX_TEST_OUTPUT_DIR "/") + name});
  }

  // The answer the probe printed for the dialog just closed.
  static std::string Answer(ChildProcess& probe) {
    std::string line;
    return probe.ReadLine(&line, 10000) ? line : "(no answer)";
  }

  static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

  XvfbServer xvfb;
  std::string folder;
};

// A save dialog over the game's window: transient for it and modal, and clicks and keys on
// the game meanwhile are dropped; a typed name without an extension gets the default one;
// a second dialog after the first works, and Escape cancels it.
TEST_F(FileDialogOnXvfb, SaveDialogBelongsToTheGameWindowAndAddsTheExtension) {
  auto probe = StartProbe(DialogArgs("save", "owned", 512, 2, "qrx", "", kPuzzleFilter));
  std::string game = xvfb.AwaitWindow("Quorix probe");
  std::string id = AwaitDialog(*probe, "Save As");
  ASSERT_FALSE(id.empty()) << probe->ReadAllStderr();
  std::string properties = xvfb.Run({"xprop", "-id", id, "WM_TRANSIENT_FOR", "_NET_WM_STATE"});
  EXPECT_NE(properties.find("window id # " + game), std::string::npos) << properties << " game " << game;
  EXPECT_NE(properties.find("_NET_WM_STATE_MODAL"), std::string::npos) << properties;
  Screenshot(id, "platform_file_dialog_save.png");
  // A click on the game beside the dialog, and keys typed into the game, are ones the game
  // must never see.
  xvfb.Run({"xdotool", "mousemove", "--sync", "1000", "740", "click", "1", "click", "3"});
  xvfb.Run({"xdotool", "windowfocus", "--sync", game, "key", "5", "ctrl+z", "Escape"});

  TypePathAndReturn(id, folder + "/game", false);
  EXPECT_EQ(Answer(*probe), "chosen " + folder + "/game.qrx");

  std::string second = AwaitDialog(*probe, "Save As", id);
  ASSERT_FALSE(second.empty());
  Press(second, "Escape");
  EXPECT_EQ(Answer(*probe), "cancelled");
  EXPECT_EQ(Answer(*probe), "clicks 0 keys 0");
  EXPECT_EQ(probe->Wait(10000), 0);
  EXPECT_EQ(probe->ReadAllStderr(), "");
}

// An open dialog checks nothing: a name that names no file is taken, with the default
// extension; an existing file without an extension is taken as it stands; a name with an
// extension keeps it. Without an owner the dialog stays modal and above everything.
TEST_F(FileDialogOnXvfb, OpenDialogTakesTypedNamesWithoutChecking) {
  std::ofstream(folder + "/README") << "not a puzzle";
  auto probe = StartProbe(DialogArgs("open", "unowned", 512, 3, "qrx", "", kPuzzleFilter));
  struct Step {
    std::string typed, chosen;
  } steps[] = {
      {folder + "/nothing-here", folder + "/nothing-here.qrx"},
      {folder + "/README", folder + "/README"},
      {folder + "/picture.JPG", folder + "/picture.JPG"},
  };
  std::string previous;
  for (const Step& step : steps) {
    std::string id = AwaitDialog(*probe, "Open", previous);
    ASSERT_FALSE(id.empty()) << probe->ReadAllStderr();
    if (previous.empty()) {
      std::string state = xvfb.Run({"xprop", "-id", id, "WM_TRANSIENT_FOR", "_NET_WM_STATE"});
      EXPECT_NE(state.find("_NET_WM_STATE_MODAL"), std::string::npos) << state;
      EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
    }
    TypePathAndReturn(id, step.typed, true);
    EXPECT_EQ(Answer(*probe), "chosen " + step.chosen) << step.typed;
    previous = id;
  }
  EXPECT_EQ(probe->Wait(10000), 0);
  EXPECT_EQ(probe->ReadAllStderr(), "");
}

// The background's browse dialog starts on the current picture: Return takes it. The
// export's save dialog starts with its bare name, which Return takes in the folder shown.
TEST_F(FileDialogOnXvfb, StartsWithTheInitialName) {
  std::string picture = folder + "/back2.jpg";
  std::ofstream(picture) << "picture";
  auto browse = StartProbe(DialogArgs("open", "unowned", 512, 1, "jpg", picture, kPictureFilter));
  std::string id = AwaitDialog(*browse, "Open");
  ASSERT_FALSE(id.empty()) << browse->ReadAllStderr();
  Pause();
  Screenshot(id, "platform_file_dialog_open.png");
  Press(id, "Return");
  EXPECT_EQ(Answer(*browse), "chosen " + picture);
  EXPECT_EQ(browse->Wait(10000), 0);
  EXPECT_EQ(browse->ReadAllStderr(), "");

  auto exporter = StartProbe(DialogArgs("save", "unowned", 512, 1, "htm", "Quorix puzzle.htm", kHtmlFilter));
  id = AwaitDialog(*exporter, "Save As");
  ASSERT_FALSE(id.empty()) << exporter->ReadAllStderr();
  Press(id, "Return");
  std::string answer = Answer(*exporter);
  EXPECT_EQ(answer.rfind("chosen /", 0), 0u) << answer;
  EXPECT_EQ(answer.substr(answer.size() - 18), "/Quorix puzzle.htm") << answer;
  EXPECT_EQ(exporter->Wait(10000), 0);

  // A picture whose folder has gone since: the dialog opens all the same, and Escape
  // cancels it.
  auto gone = StartProbe(DialogArgs("open", "unowned", 512, 1, "jpg", folder + "/gone/back1.jpg", kPictureFilter));
  id = AwaitDialog(*gone, "Open");
  ASSERT_FALSE(id.empty()) << gone->ReadAllStderr();
  Pause();
  Press(id, "Escape");
  EXPECT_EQ(Answer(*gone), "cancelled");
  EXPECT_EQ(gone->Wait(10000), 0);
  EXPECT_EQ(gone->ReadAllStderr(), "");
}

// The probe prints its answer, then stops itself: a SIGCONT sent in between is lost, and
// the probe waits for another. Sent again while the next dialog or the end is awaited, it
// can only resume that stop.
void ContinueAgain(pid_t pid) { kill(pid, SIGCONT); }

// Whether strace can run a program here (it is installed, and tracing is allowed).
bool CanTrace() {
  ChildProcess trace({"strace", "-f", "-o", "/dev/null", "true"});
  return trace.started() && trace.Wait(10000) == 0;
}

// Under a slowed X connection (every system call of the probe traced, as a tester's
// strace run did) GTK could return from an answered dialog with the dialog's unmap and
// destroy still unsent: the dialog stayed on screen, dead, over the game until the next
// GTK dialog. The probe stops itself after each answer, so nothing it does later can send
// them: each dialog must be gone from the screen when the call returns. The fault showed
// in about one answer of four, so many rounds.
TEST_F(FileDialogOnXvfb, AnsweredDialogHasLeftTheScreenWhenTheCallReturns) {
  if (!CanTrace()) GTEST_SKIP() << "strace cannot trace here";
  constexpr int kRounds = 16;
  std::vector<std::string> argv = DialogArgs("save", "unowned", 512, kRounds, "qrx", "", kPuzzleFilter);
  argv.push_back("stop");
  argv.insert(argv.begin(), {"strace", "-f", "-o", "/dev/null"});
  // LeakSanitizer cannot run under ptrace: the sanitizer build's probe would fail as it ends.
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  std::string noLeakCheck = "ASAN_OPTIONS=";
  if (sanitizerOptions && sanitizerOptions[0]) noLeakCheck += std::string(sanitizerOptions) + ":";
  auto probe = StartProbe(argv, {noLeakCheck + "detect_leaks=0"});
  std::string line;
  ASSERT_TRUE(probe->ReadLine(&line, 20000)) << probe->ReadAllStderr();
  ASSERT_EQ(line.rfind("pid ", 0), 0u) << line;
  // Killing strace would leave its stopped tracee behind.
  struct KillUnlessEnded {
    pid_t pid;
    ~KillUnlessEnded() {
      if (pid > 0) kill(pid, SIGKILL);
    }
  } traced{static_cast<pid_t>(std::atoi(line.c_str() + std::strlen("pid ")))};
  const pid_t pid = traced.pid;
  ASSERT_GT(pid, 0) << line;
  std::string previous;
  int stayed = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::string id;
    for (int attempt = 0; attempt < 30 && id.empty(); ++attempt) {
      if (attempt > 0) ContinueAgain(pid);
      id = xvfb.AwaitWindow("Save As", previous, 2000);
    }
    ASSERT_FALSE(id.empty()) << "no dialog in round " << round;
    // A name typed over the offered one at once, as a quick player would, while the new
    // dialog is still busy with its folder and its name's completion. Keys that come
    // before the dialog takes them are typed again.
    const std::string typed = "game" + std::to_string(round);
    bool answered = false;
    for (int attempt = 0; attempt < 20 && !answered; ++attempt) {
      xvfb.Run({"xdotool", "windowfocus", "--sync", id, "key", "ctrl+a", "type", "--delay", "5", typed});
      xvfb.Run({"xdotool", "key", "Return"});
      answered = probe->ReadLine(&line, 1000);
    }
    ASSERT_TRUE(answered) << "round " << round;
    EXPECT_NE(line.find("/" + typed + ".qrx"), std::string::npos) << line;
    if (xvfb.Run({"xwininfo", "-id", id}).find("IsViewable") != std::string::npos) ++stayed;
    kill(pid, SIGCONT);
    previous = id;
  }
  EXPECT_EQ(stayed, 0) << "dialogs left on screen of " << kRounds;
  int status = probe->Wait(2000);
  for (int attempt = 0; attempt < 10 && status < 0; ++attempt) {
    ContinueAgain(pid);
    status = probe->Wait(2000);
  }
  ASSERT_EQ(status, 0) << probe->ReadAllStderr();
  traced.pid = 0;
}

// A chosen path that does not fit the caller's buffer is refused, never cut short.
TEST_F(FileDialogOnXvfb, PathLongerThanTheBufferIsRefused) {
  std::string typed = folder + "/a-name-that-fits";
  int size = static_cast<int>(typed.size() + 4);  // fits without ".qrx", not with it
  auto probe = StartProbe(DialogArgs("save", "unowned", size, 1, "qrx", "", kPuzzleFilter));
  std::string id = AwaitDialog(*probe, "Save As");
  ASSERT_FALSE(id.empty()) << probe->ReadAllStderr();
  TypePathAndReturn(id, typed, false);
  EXPECT_EQ(Answer(*probe), "cancelled");
  EXPECT_EQ(probe->Wait(10000), 0);
  std::string errors = probe->ReadAllStderr();
  EXPECT_NE(errors.find("longer than"), std::string::npos) << errors;
  EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
}

}  // namespace
