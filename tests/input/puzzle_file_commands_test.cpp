// "Save Puzzle" and "Load Puzzle" with the file dialogs answered by the recorder.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "io/puzzle_file.h"
#include "platform_recorder.h"
#include "scene_view_fixture.h"
#include "scratch_directory.h"
#include "input/puzzle_file_commands.h"
#include "widgets/command_ids.h"

namespace {

// Drives the save and load commands through real clicks on the view, with the recorder answering
// the dialogs. Boards are compared in their encoded form, so one comparison covers everything that
// a saved game holds.
class PuzzleFileCommandsTest : public SceneViewTest {
 protected:
  void SetUp() override {
    // The recorder is shared by the whole test program, so calls and answers of an earlier test
    // would still be in it.
    Recorder().Clear();
    ASSERT_TRUE(Open(400, 300));
    SetPuzzle({3, 4, 30});
    // Gives the game something of each kind to save: a player's digit in cell 3, a pencil mark and
    // a playing time. There are nine marks per cell, so index 4 * 9 + 5 = 41 belongs to cell 4.
    EditBoard(view->session, [&](PuzzleBoard& b) {
      b.cellDigits[3] = grid[3];
      b.pencilMarks[4 * 9 + 5] = 1;
      b.elapsedSeconds = 123.456f;
    });
    view->session.Recount();
  }
  void Click(int id) {
    // Hovering picks the control by id, so the position passed with the button does not have to
    // lie on it.
    view->scene.Hover(id);
    view->OnLeftButtonDown(0, 0);
    view->OnLeftButtonUp(0, 0);
  }
  void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An empty vector may have a null data pointer, so nothing is written and the file stays at 0
    // bytes.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::vector<uint8_t> Encoded() const {
    std::vector<uint8_t> bytes(kPuzzleFileSize);
    // The encoder takes a reference to an array of fixed size. The cast is valid only because the
    // vector holds exactly kPuzzleFileSize bytes.
    EncodePuzzleFile(view->session.Puzzle().board, *reinterpret_cast<uint8_t(*)[kPuzzleFileSize]>(bytes.data()));
    return bytes;
  }
};

TEST_F(PuzzleFileCommandsTest, SaveWritesTheGameToTheChosenFileAndLoadBringsItBack) {
  std::string path = ProgramFile("my game.qrx");
  Recorder().dialogAnswer = path;
  Click(kCommandSavePuzzle);
  ASSERT_EQ(Recorder().dialogs.size(), 1u);
  // A copy, not a reference: the recorder is cleared before the load, and the filter is compared
  // again after that.
  const DialogCall save = Recorder().dialogs[0];
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.filter, "Saved puzzles (*.qrx)|*.qrx|All Files (*.*)|*.*||");
  EXPECT_EQ(save.defaultExtension, "qrx");
  EXPECT_FALSE(save.hasInitialName);
  EXPECT_EQ(Recorder().sounds, std::vector<std::string>{"sounds/hit.wav"});
  EXPECT_TRUE(Recorder().messages.empty());
  std::vector<uint8_t> saved = Encoded();
  EXPECT_EQ(ReadBytes(path), saved);

  // Change the board, then load: the saved game returns, every piece at rest and faded out.
  EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[30] = grid[30]; });
  // Leaves a waiting digit and a spinning piece in cell 4, which the load has to reset although
  // neither is part of the file.
  view->session.SetUpWaitingDigit(4, 2);
  view->scene.SpinPiece(4, 1, 360);
  EditBoard(view->session, [](PuzzleBoard& b) { std::memset(b.pencilMarks, 0, sizeof b.pencilMarks); });
  view->session.Recount();
  Recorder().Clear();
  Recorder().dialogAnswer = path;
  Click(kCommandLoadPuzzle);
  ASSERT_EQ(Recorder().dialogs.size(), 1u);
  EXPECT_FALSE(Recorder().dialogs[0].save);
  EXPECT_EQ(Recorder().dialogs[0].filter, save.filter);
  EXPECT_EQ(Recorder().dialogs[0].defaultExtension, "qrx");
  EXPECT_EQ(Recorder().sounds, std::vector<std::string>{"sounds/hit.wav"});
  EXPECT_TRUE(Recorder().messages.empty());
  EXPECT_EQ(Encoded(), saved);
  EXPECT_EQ(view->session.PendingDigits()[4], -1);
  EXPECT_EQ(view->scene.Pieces().angles[4][1], 0);
  EXPECT_EQ(view->scene.Pieces().colours[4][3], 0);
  // Cell 30 was empty when the game was saved, so the engine's grid must have lost the digit as
  // well.
  EXPECT_EQ(view->session.Puzzle().engineGrid[30], 0);
  EXPECT_FALSE(FileExists("autosave.qrx"));  // a load writes no autosave
}

TEST_F(PuzzleFileCommandsTest, CancellingEitherDialogChangesAndWritesNothing) {
  std::vector<uint8_t> before = Encoded();
  for (int id : {kCommandSavePuzzle, kCommandLoadPuzzle}) {
    // Clearing also empties the answer, which the recorder treats as a cancelled dialog.
    Recorder().Clear();
    Click(id);
    EXPECT_EQ(Recorder().dialogs.size(), 1u) << id;
    EXPECT_EQ(Recorder().sounds, std::vector<std::string>{"sounds/hit.wav"}) << id;
    EXPECT_TRUE(Recorder().messages.empty()) << id;
  }
  EXPECT_EQ(Encoded(), before);
  EXPECT_FALSE(FileExists("autosave.qrx"));
}

TEST_F(PuzzleFileCommandsTest, ADamagedFileIsRefusedWithTheBoxAndTheGameUnchanged) {
  std::vector<uint8_t> good = Encoded();
  std::vector<uint8_t> wrongDigit = good;
  // The file starts with the cell digits, 4 bytes each, so cell 10 begins at byte 40.
  wrongDigit[4 * 10] = 10;  // cell 10 shows "10"
  std::vector<uint8_t> wrongSolution = good;
  wrongSolution[1139] = 0;  // a solution digit 0
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"1462 bytes", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"1464 bytes", [&] { auto b = good; b.push_back(0); return b; }()},
      {"empty", {}},
      {"a cell digit out of range", wrongDigit},
      {"a solution digit out of range", wrongSolution},
  };
  // Another game on the board, which must stay.
  EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[30] = grid[30]; });
  view->session.Recount();
  // Taken after the extra digit, so it differs from the good data the damaged files were made
  // from. A load that slipped through would show.
  std::vector<uint8_t> before = Encoded();
  for (const Case& c : cases) {
    std::string path = ProgramFile("damaged.qrx");
    WriteBytes(path, c.bytes);
    Recorder().Clear();
    Recorder().dialogAnswer = path;
    Click(kCommandLoadPuzzle);
    ASSERT_EQ(Recorder().messages.size(), 1u) << c.what;
    EXPECT_EQ(Recorder().messages[0].text, "Couldn't load saved puzzle!") << c.what;
    EXPECT_EQ(Recorder().messages[0].caption, "Error") << c.what;
    EXPECT_EQ(Encoded(), before) << c.what;
  }
  // A file that is not there at all.
  Recorder().Clear();
  Recorder().dialogAnswer = ProgramFile("missing.qrx");
  Click(kCommandLoadPuzzle);
  ASSERT_EQ(Recorder().messages.size(), 1u);
  EXPECT_EQ(Encoded(), before);
}

TEST_F(PuzzleFileCommandsTest, AFailedSaveSaysSoAndLeavesTheOldFileAsItWas) {
  // No folder of that name: the file cannot be written.
  Recorder().dialogAnswer = ProgramFile("no such folder/game.qrx");
  Click(kCommandSavePuzzle);
  ASSERT_EQ(Recorder().messages.size(), 1u);
  EXPECT_EQ(Recorder().messages[0].text, "Couldn't save puzzle!");
  EXPECT_EQ(Recorder().messages[0].caption, "Error");

  // An existing file in a folder that takes no new files: the atomic write fails before
  // it touches the old one. (Root writes anywhere; there the save succeeds instead.)
  std::string folder = ProgramFile("locked");
  std::filesystem::create_directory(folder);
  std::string path = folder + "/game.qrx";
  // Zeros with a 1 at byte 1139 differ from the current game, so the checks below can tell the old
  // file from a new one.
  std::vector<uint8_t> old(kPuzzleFileSize, 0);
  old[1139] = 1;
  WriteBytes(path, old);
  // Mode 0555 lets the folder be read and entered but takes no new files.
  chmod(folder.c_str(), 0555);
  Recorder().Clear();
  Recorder().dialogAnswer = path;
  Click(kCommandSavePuzzle);
  // Whether the save was refused is read from the message box, since it depends on the user
  // running the test.
  bool refused = !Recorder().messages.empty();
  // Write access is given back so that the folder can be changed and cleaned up afterwards.
  chmod(folder.c_str(), 0755);
  if (refused) EXPECT_EQ(ReadBytes(path), old);
  else EXPECT_EQ(ReadBytes(path), Encoded());
  // Saving over an existing file that may be replaced replaces it without asking.
  Recorder().Clear();
  Click(kCommandSavePuzzle);
  EXPECT_TRUE(Recorder().messages.empty());
  EXPECT_EQ(ReadBytes(path), Encoded());
}

}  // namespace
