// The game's files on their own: what reading the settings and the autosave keeps when a
// file is missing or damaged, when the autosave counts as written, and what a history
// append tells of the games before it.
#include "game/player_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "io/puzzle_file.h"
#include "scratch_directory.h"

namespace {

// A board of its own: a digit, a mark and some playing time.
PuzzleBoard SomeBoard() {
  PuzzleBoard board;
  for (int cell = 0; cell < 81; ++cell) board.solution[cell] = (cell * 4 + cell / 9) % 9 + 1;
  board.cellDigits[10] = board.solution[10];
  board.givenFlags[10] = 1;
  board.pencilMarks[20 * 9 + 3] = 1;
  board.elapsedSeconds = 12.5f;
  return board;
}

// A game solved by the player at the given time, of the type and difficulty of every
// record here.
HistoryRecord SolvedGame(uint32_t seconds) {
  HistoryRecord record;
  record.playingSeconds = seconds;
  std::memset(record.givens, '.', 81);
  return record;
}

class PlayerFilesTest : public ::testing::Test {
 protected:
  // The files of a program in the scratch folder, which keeps them all beside it.
  std::string Folder() const { return scratch.path() + "/"; }
  ScratchDirectory scratch;
};

TEST_F(PlayerFilesTest, TheFilesOfAWritableProgramFolderStayBesideIt) {
  PlayerFiles files(Folder().c_str());
  EXPECT_EQ(std::string(files.ProgramDirectory()), Folder());
  EXPECT_EQ(std::string(files.Folders().settings), Folder());
  EXPECT_EQ(std::string(files.Folders().autosave), Folder());
  EXPECT_EQ(std::string(files.Folders().history), Folder());
}

// What the game writes it reads back; a missing or damaged file leaves the record as it was.
TEST_F(PlayerFilesTest, ReadingTheSettingsTakesOnlyAValidFile) {
  SettingsRecord stored;
  stored.SetDefaults("");
  stored.difficulty = 2;
  stored.numberSet = 1;
  PlayerFiles(Folder().c_str()).WriteSettings(stored);
  const std::vector<uint8_t> written = ReadBytes(scratch.File(kSettingsFileName));
  ASSERT_FALSE(written.empty());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty: no file
    bool taken;
  } cases[] = {
      {"no file", {}, false},
      {"a damaged file", {'Q', 'u', 'o', 'r', 'i', 'x', 0}, false},
      {"the file the game wrote", written, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(scratch.File(kSettingsFileName));
    if (!c.bytes.empty()) WriteBytes(scratch.File(kSettingsFileName), c.bytes);
    SettingsRecord read;
    read.SetDefaults("");
    const SettingsRecord before = read;
    PlayerFiles(Folder().c_str()).ReadSettings(read);
    const SettingsRecord& expected = c.taken ? stored : before;
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << c.what;
  }
}

// What the autosave holds decides whether the board is to be written again.
TEST_F(PlayerFilesTest, TheAutosaveHoldsWhatWasReadOrWrittenLast) {
  const PuzzleBoard board = SomeBoard();
  PuzzleBoard changed = board;
  changed.pencilMarks[20 * 9 + 4] = 1;
  PlayerFiles files(Folder().c_str());
  EXPECT_TRUE(files.AutosaveDiffers(board)) << "nothing known of the file yet";
  files.WriteAutosave(board);
  EXPECT_FALSE(files.AutosaveDiffers(board));
  EXPECT_TRUE(files.AutosaveDiffers(changed));

  PlayerFiles next(Folder().c_str());
  PuzzleBoard read;
  ASSERT_TRUE(next.ReadAutosave(read));
  EXPECT_EQ(std::memcmp(read.pencilMarks, board.pencilMarks, sizeof read.pencilMarks), 0);
  EXPECT_FALSE(next.AutosaveDiffers(board)) << "the board just read";
  EXPECT_TRUE(next.AutosaveDiffers(changed));
}

TEST_F(PlayerFilesTest, AnAutosaveThatCannotBeReadLeavesTheBoardAndKnowsNothing) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty: no file
  } cases[] = {
      {"no file", {}},
      {"a file too short", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(scratch.File(kAutosaveFileName));
    if (!c.bytes.empty()) WriteBytes(scratch.File(kAutosaveFileName), c.bytes);
    PlayerFiles files(Folder().c_str());
    PuzzleBoard board = SomeBoard();
    EXPECT_FALSE(files.ReadAutosave(board)) << c.what;
    EXPECT_EQ(board.elapsedSeconds, 12.5f) << c.what << ": the board untouched";
    EXPECT_TRUE(files.AutosaveDiffers(board)) << c.what;
  }
}

// A write that fails leaves the board due, so the next delay tries again.
TEST_F(PlayerFilesTest, AFailedAutosaveWriteKeepsTheBoardDue) {
  ASSERT_TRUE(std::filesystem::create_directory(scratch.File(kAutosaveFileName)));  // in the file's way
  PlayerFiles files(Folder().c_str());
  const PuzzleBoard board = SomeBoard();
  files.WriteAutosave(board);
  EXPECT_TRUE(files.AutosaveDiffers(board));
}

// Each appended game joins the games of its type and difficulty read before it; a file
// that is not the game's own is kept and the game stands alone.
TEST_F(PlayerFilesTest, AHistoryAppendCountsTheGamesBeforeIt) {
  PlayerFiles files(Folder().c_str());
  const FinishedGame first = files.AppendToHistory(SolvedGame(100));
  EXPECT_EQ(first.append, HistoryAppend::kRecorded);
  EXPECT_EQ(first.statistics.gamesFinished, 1u);
  EXPECT_TRUE(first.newBestTime);
  const FinishedGame second = files.AppendToHistory(SolvedGame(150));
  EXPECT_EQ(second.statistics.gamesFinished, 2u);
  EXPECT_EQ(second.statistics.bestSeconds, 100u);
  EXPECT_FALSE(second.newBestTime);

  const std::vector<uint8_t> foreign = {'n', 'o', 't', ' ', 'o', 'u', 'r', 's', '\n'};
  WriteBytes(scratch.File(kHistoryFileName), foreign);
  const FinishedGame alone = files.AppendToHistory(SolvedGame(90));
  EXPECT_EQ(alone.append, HistoryAppend::kFileKept);
  EXPECT_EQ(alone.statistics.gamesFinished, 1u);
  EXPECT_EQ(ReadBytes(scratch.File(kHistoryFileName)), foreign);
}

}  // namespace
