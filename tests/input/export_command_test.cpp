// "Export" with the platform's save dialog and message box stood in for: the dialog answers
// what the test says, the box only writes down what it was asked to show.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "io/html_export.h"
#include "platform/platform.h"
#include "app/puzzle_view.h"
#include "scratch_directory.h"
#include "session_setup.h"
#include "input/output_commands.h"

namespace {

struct DialogShown {
  std::string filter, defaultExtension, initialName;
};

struct StandIns {
  bool confirm = false;
  std::string chosenPath;
  std::vector<DialogShown> dialogs;
  std::vector<std::string> boxes;  // "caption: text"
};
StandIns standIns;

}  // namespace

bool PlatformSaveFileDialog(PlatformWindow*, const PlatformFileDialog& dialog, char* path, int size) {
  standIns.dialogs.push_back({dialog.filter, dialog.defaultExtension, dialog.initialName});
  if (!standIns.confirm || int(standIns.chosenPath.size()) >= size) return false;
  std::snprintf(path, size_t(size), "%s", standIns.chosenPath.c_str());
  return true;
}
bool PlatformOpenFileDialog(PlatformWindow*, const PlatformFileDialog&, char*, int) {
  ADD_FAILURE() << "the export opened an open-file dialog";
  return false;
}
void PlatformMessageBox(const char* text, const char* caption) {
  standIns.boxes.push_back(std::string(caption) + ": " + text);
}

namespace {

const std::vector<std::string> kExportFailedBox = {"Error: Couldn't export puzzle!"};

class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standIns = StandIns{};
    view = std::make_unique<CPuzzleView>((folder.path() + "/").c_str());
  }
  // Exports through a dialog that chooses `name` in the scratch folder.
  void ExportTo(const std::string& name) {
    standIns.confirm = true;
    standIns.chosenPath = folder.File(name.c_str());
    ExportHtmlCommand(view->Play());
  }
  std::string Table() const {
    HtmlExportText html;
    html.Build(view->session.Puzzle().board.cellDigits);
    return std::string(html.text, html.length);
  }
  std::string Read(const std::string& name) const {
    std::vector<uint8_t> bytes = ReadBytes(folder.File(name.c_str()));
    return std::string(bytes.begin(), bytes.end());
  }

  ScratchDirectory folder;
  std::unique_ptr<CPuzzleView> view;
};

TEST_F(ExportCommandTest, CancelledDialogWritesNothing) {
  const std::vector<std::string> before = folder.Entries();
  ExportHtmlCommand(view->Play());
  ASSERT_EQ(standIns.dialogs.size(), 1u);
  EXPECT_EQ(standIns.dialogs[0].filter, "HTML files (*.htm)|*.htm|All Files (*.*)|*.*||");
  EXPECT_EQ(standIns.dialogs[0].defaultExtension, "htm");
  EXPECT_EQ(standIns.dialogs[0].initialName, "Quorix puzzle.htm");
  EXPECT_EQ(folder.Entries(), before);
  EXPECT_TRUE(standIns.boxes.empty());
}

// The second export to the same name replaces the first without asking.
TEST_F(ExportCommandTest, WritesTheBoardAndReplacesAnEarlierExport) {
  EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[0] = 5; });
  ExportTo("Quorix puzzle.htm");
  EXPECT_EQ(Read("Quorix puzzle.htm"), Table());
  EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[80] = 9; });
  ExportTo("Quorix puzzle.htm");
  EXPECT_EQ(Read("Quorix puzzle.htm"), Table());
  EXPECT_NE(Read("Quorix puzzle.htm").find(">9</td>"), std::string::npos);
  EXPECT_TRUE(standIns.boxes.empty());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Quorix puzzle.htm"});
}

// A folder that cannot be written (here a plain file in the way, which stops root too):
// the player is told, and nothing is created.
TEST_F(ExportCommandTest, UnwritableFolderShowsTheErrorBox) {
  WriteBytes(folder.File("plain"), {1});
  ExportTo("plain/Quorix puzzle.htm");
  EXPECT_EQ(standIns.boxes, kExportFailedBox);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain"});
}

// A folder without write permission; permissions do not bind for root.
TEST_F(ExportCommandTest, ReadOnlyFolderShowsTheErrorBoxAndKeepsTheOldFile) {
  WriteBytes(folder.File("old.htm"), {'o', 'l', 'd'});
  ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
  if (access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind for root";
  ExportTo("old.htm");
  chmod(folder.path().c_str(), 0700);
  EXPECT_EQ(standIns.boxes, kExportFailedBox);
  EXPECT_EQ(Read("old.htm"), "old");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.htm"});
}

// A write that fails half way (the kernel refuses to grow a file past 100 bytes, as a full
// disk would): the old file stays as it was and no temporary file is left.
TEST_F(ExportCommandTest, FailedWriteShowsTheErrorBoxAndKeepsTheOldFile) {
  WriteBytes(folder.File("old.htm"), {'o', 'l', 'd'});
  struct rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  struct rlimit small = previous;
  small.rlim_cur = 100;
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ExportTo("old.htm");
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(standIns.boxes, kExportFailedBox);
  EXPECT_EQ(Read("old.htm"), "old");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.htm"});
}

}  // namespace
