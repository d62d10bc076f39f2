// GTK's print dialog driven on a private X server: cancelled, printed to a PDF file,
// printed after a landscape choice, which the job turns back to portrait, and after page
// choices that would leave the one page out; it offers no preview.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "child_process.h"
#include "scratch_directory.h"
#include "xvfb_server.h"

namespace {

// Where the dialog's controls are, in pixels of its window: from its top-left corner, or
// for the buttons from its bottom-right corner (a long output path widens the dialog).
struct DialogPoint {
  int x, y;
  bool fromBottomRight;
};
constexpr DialogPoint kPrintToFileRow = {83, 86, false};
constexpr DialogPoint kPrintButton = {60, 30, true};
constexpr DialogPoint kCancelButton = {158, 30, true};
constexpr DialogPoint kPageSetupTab = {138, 17, false};
constexpr DialogPoint kOrientationBox = {518, 248, false};
constexpr DialogPoint kPagesChoice = {36, 427, false};
constexpr DialogPoint kPagesEntry = {190, 427, false};
constexpr DialogPoint kOnlyPrintBox = {209, 209, false};
// Where GTK's own dialog has its Preview button, left of Cancel.
constexpr DialogPoint kPreviewButton = {255, 30, true};

class PrintDialogOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (xvfb.display.empty()) GTEST_SKIP() << "Xvfb could not be started";
    folder = MakeTempDirectory();
  }
  void TearDown() override {
    if (!folder.empty()) RemoveTree(folder);
  }

  // Starts the probe's print job in `where` (the scratch folder unless given), where "Print
  // to File" writes output.pdf, and waits for the dialog; false when it does not appear.
  // Its temporary files go to a folder of their own.
  bool OpenDialog(const std::string& where = "") {
    const std::string command =
        "cd '" + (where.empty() ? folder : where) + "' && exec '" + BinaryDirectory() + "/platform_probe' print";
    std::filesystem::create_directory(Temporary());
    probe = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/bin/sh", "-c", command},
        std::vector<std::string>{"DISPLAY=" + xvfb.display, "XDG_RUNTIME_DIR=" + folder, "HOME=" + folder,
                                 "TMPDIR=" + Temporary()},
        std::vector<std::string>{"WAYLAND_DISPLAY"});
    dialog = xvfb.AwaitWindow("Print");
    return !dialog.empty();
  }
  void Click(const DialogPoint& at) {
    int x = at.x, y = at.y;
    if (at.fromBottomRight) {
      int width = 0, height = 0;
      const std::string geometry = xvfb.Run({"xdotool", "getwindowgeometry", dialog});
      const size_t found = geometry.find("Geometry: ");
      if (found != std::string::npos) std::sscanf(geometry.c_str() + found, "Geometry: %dx%d", &width, &height);
      x = width - at.x;
      y = height - at.y;
    }
    xvfb.Run({"xdotool", "mousemove", "--window", dialog, std::to_string(x), std::to_string(y), "click", "1"});
    xvfb.Run({"sleep", "0.7"});
  }
  void Screenshot(const std::string& name) {
    xvfb.Run({"import", "-window", "root", std::string(QUORIX_TEST_OUTPUT_DIR "/") + name + ".png"});
  }
  // The probe's lines until it ends. The bounds are generous: a loaded machine takes its
  // time over the print job, and they cost a passing run nothing.
  std::string Output() {
    std::string all, line;
    while (probe->ReadLine(&line, 60000)) all += line + "\n";
    EXPECT_EQ(probe->Wait(30000), 0);
    return all;
  }
  std::string Pdf() const { return folder + "/output.pdf"; }
  std::string Temporary() const { return folder + "/tmp"; }
  // The names in the temporary folder, one a line.
  std::string TemporaryFiles() const {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(Temporary()))
      names += entry.path().filename().string() + "\n";
    return names;
  }
  std::string PdfInfo() { return xvfb.Run({"pdfinfo", Pdf()}); }
  // The "page W H" line's two numbers.
  static void PageSize(const std::string& output, int* width, int* height) {
    *width = *height = 0;
    size_t at = output.find("page ");
    if (at != std::string::npos) std::sscanf(output.c_str() + at, "page %d %d", width, height);
  }

  XvfbServer xvfb;
  std::string folder;
  std::unique_ptr<ChildProcess> probe;
  std::string dialog;
};

TEST_F(PrintDialogOnXvfb, CancelPrintsNothing) {
  ASSERT_TRUE(OpenDialog()) << probe->ReadAllStderr();
  EXPECT_EQ(probe->Wait(300), -1) << "returned before the dialog was answered";
  Click(kPrintToFileRow);
  Click(kCancelButton);
  EXPECT_EQ(Output(), "cancelled\n");
  struct stat info;
  EXPECT_NE(stat(Pdf().c_str(), &info), 0) << "a file was printed";
}

// "Print to File" writes one portrait page; the page gets the printable area in twips.
TEST_F(PrintDialogOnXvfb, PrintToFileWritesOnePortraitPage) {
  ASSERT_TRUE(OpenDialog()) << probe->ReadAllStderr();
  Click(kPrintToFileRow);
  Screenshot("platform_print_dialog");
  Click(kPrintButton);
  const std::string output = Output();
  EXPECT_NE(output.find("printed\n"), std::string::npos) << output;
  int width, height;
  PageSize(output, &width, &height);
  // The default paper (A4 or Letter) without its margins, upright.
  EXPECT_GT(width, 10000);
  EXPECT_LT(width, 12240);
  EXPECT_GT(height, 14000);
  EXPECT_LT(height, 16838);
  const std::string info = PdfInfo();
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  float paperWidth = 0, paperHeight = 0;
  std::sscanf(info.c_str() + info.find("Page size:"), "Page size: %f x %f", &paperWidth, &paperHeight);
  EXPECT_LT(paperWidth, paperHeight) << info;
  EXPECT_NEAR(width / 20.0, paperWidth, 72) << "the area is the paper less its margins";
}

// A landscape choice in the dialog: the page still comes out upright, and the page gets
// the area as chosen, wider than high.
TEST_F(PrintDialogOnXvfb, LandscapeChoiceIsPrintedUpright) {
  ASSERT_TRUE(OpenDialog()) << probe->ReadAllStderr();
  Click(kPrintToFileRow);
  Click(kPageSetupTab);
  Click(kOrientationBox);
  xvfb.Run({"xdotool", "key", "Down", "sleep", "0.3", "key", "Return"});
  xvfb.Run({"sleep", "0.7"});
  Screenshot("platform_print_dialog_landscape");
  Click(kPrintButton);
  const std::string output = Output();
  EXPECT_NE(output.find("printed\n"), std::string::npos) << output;
  int width, height;
  PageSize(output, &width, &height);
  EXPECT_GT(width, height);
  const std::string info = PdfInfo();
  float paperWidth = 0, paperHeight = 0;
  std::sscanf(info.c_str() + info.find("Page size:"), "Page size: %f x %f", &paperWidth, &paperHeight);
  EXPECT_LT(paperWidth, paperHeight) << info;
}

// The job has one page, and the dialog offers choices that would leave it out: a page range
// without page 1, or only the even sheets. The page is printed all the same.
TEST_F(PrintDialogOnXvfb, PageChoicesThatLeaveOutThePageStillPrintIt) {
  // A click on the dialog, then what xdotool types there.
  struct Step {
    DialogPoint at;
    std::vector<std::string> keys;
  };
  struct Case {
    const char* choice;
    std::vector<Step> steps;
  } cases[] = {
      {"Pages: 2", {{kPagesChoice, {}}, {kPagesEntry, {"type", "2"}}}},
      {"Only print: Even sheets",
       {{kPageSetupTab, {}}, {kOnlyPrintBox, {"key", "Down", "sleep", "0.3", "key", "Return"}}}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(Pdf());
    ASSERT_TRUE(OpenDialog()) << c.choice << ": " << probe->ReadAllStderr();
    Click(kPrintToFileRow);
    for (const Step& step : c.steps) {
      Click(step.at);
      std::vector<std::string> typing = {"xdotool"};
      typing.insert(typing.end(), step.keys.begin(), step.keys.end());
      if (!step.keys.empty()) xvfb.Run(typing);
    }
    xvfb.Run({"sleep", "0.7"});
    Click(kPrintButton);
    const std::string output = Output();
    EXPECT_NE(output.find("printed\n"), std::string::npos) << c.choice << ": " << output;
    EXPECT_NE(PdfInfo().find("Pages:           1\n"), std::string::npos) << c.choice;
  }
}

// GTK's preview would write the page and its settings to temporary files for a viewer
// that may not be there, and leave them. The dialog offers none: neither a click where its
// button would be nor its key does anything, and the dialog still prints.
TEST_F(PrintDialogOnXvfb, NoPreviewAndNoFilesLeftBehind) {
  ASSERT_TRUE(OpenDialog()) << probe->ReadAllStderr();
  Click(kPrintToFileRow);
  Click(kPreviewButton);
  xvfb.Run({"xdotool", "windowfocus", "--sync", dialog, "key", "alt+v"});
  xvfb.Run({"sleep", "0.7"});
  Screenshot("platform_print_dialog_no_preview");
  EXPECT_EQ(probe->Wait(300), -1) << "the dialog closed";
  EXPECT_EQ(TemporaryFiles(), "");
  Click(kPrintButton);
  EXPECT_NE(Output().find("printed\n"), std::string::npos);
  EXPECT_NE(PdfInfo().find("Pages:           1\n"), std::string::npos);
  EXPECT_EQ(TemporaryFiles(), "");
}

// A job that cannot be written (no file can be made in /proc, not even by root): GTK's own
// error text in a box captioned "Error", and the job reports its failure.
TEST_F(PrintDialogOnXvfb, FailedJobShowsGtksError) {
  ASSERT_TRUE(OpenDialog("/proc")) << probe->ReadAllStderr();
  Click(kPrintToFileRow);
  Click(kPrintButton);
  const std::string box = xvfb.AwaitWindow("Error");
  ASSERT_FALSE(box.empty()) << "no error box";
  Screenshot("platform_print_error");
  EXPECT_EQ(probe->Wait(300), -1) << "returned before the box was dismissed";
  for (int attempt = 0; attempt < 10 && probe->Wait(0) < 0; ++attempt) {
    xvfb.Run({"xdotool", "windowfocus", "--sync", box, "key", "Return"});
    probe->Wait(500);
  }
  EXPECT_NE(Output().find("failed\n"), std::string::npos);
}

}  // namespace
