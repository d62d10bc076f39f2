// The history file on the disk, on every system: made, appended to, and left alone when it
// is not one the game can read.
#include "io/history_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// 81 characters, one for each cell, with '.' for an empty one.
constexpr char kGivens[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Records made here differ only in their seconds, which is how the tests tell them apart after
// reading.
HistoryRecord Game(uint32_t seconds) {
  HistoryRecord record;
  // Year, month, day, hour, minute, second, then the offset from UTC in minutes: 60 is +01:00.
  record.ended = {2027, 1, 5, 23, 41, 7, 60};
  record.symmetryType = 2;
  record.difficulty = 0;
  record.rating = PuzzleRating::kEasy;
  record.playingSeconds = seconds;
  std::snprintf(record.givens, sizeof record.givens, "%s", kGivens);
  return record;
}

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string FolderOf(const ScratchDirectory& dir) { return dir.path() + "/"; }

TEST(HistoryFile, TheFirstGameMakesTheFolderAndTheFileWithItsHeader) {
  ScratchDirectory dir;
  const std::string folder = dir.File("data/quorix/");
  // A folder that does not exist yet reads as an empty history, not as a failure.
  EXPECT_TRUE(ReadHistoryFile(folder.c_str()).records.empty());
  ASSERT_EQ(AppendHistoryRecord(folder.c_str(), Game(100)), HistoryAppend::kRecorded);
  ASSERT_EQ(AppendHistoryRecord(folder.c_str(), Game(200)), HistoryAppend::kRecorded);
  // The header stands once, however many games follow. FormatHistoryLine gives no line end, so the
  // expected text adds it.
  const std::string expected = std::string(kHistoryHeader) + "\n" + FormatHistoryLine(Game(100)) + "\n" +
                               FormatHistoryLine(Game(200)) + "\n";
  EXPECT_EQ(TextOf(ReadBytes(folder + kHistoryFileName)), expected);
  const HistoryReading reading = ReadHistoryFile(folder.c_str());
  EXPECT_EQ(reading.problem, HistoryProblem::kNone);
  ASSERT_EQ(reading.records.size(), 2u);
  EXPECT_EQ(reading.records[1].playingSeconds, 200u);
}

TEST(HistoryFile, AfterATornLineTheNextRecordStartsALineOfItsOwn) {
  ScratchDirectory dir;
  const std::string folder = FolderOf(dir);
  const std::string good = FormatHistoryLine(Game(100)) + "\n";
  // The first 50 characters of a valid line, without a line end, as a write broken off would leave
  // them.
  const std::string torn = FormatHistoryLine(Game(300)).substr(0, 50);
  const std::string before = std::string(kHistoryHeader) + "\n" + good + torn;
  WriteBytes(folder + kHistoryFileName, BytesOf(before));
  ASSERT_EQ(AppendHistoryRecord(folder.c_str(), Game(200)), HistoryAppend::kRecorded);
  // The append first closes the torn line with a line end of its own. Without it the new record
  // would run on from the torn text and be lost with it.
  EXPECT_EQ(TextOf(ReadBytes(folder + kHistoryFileName)), before + "\n" + FormatHistoryLine(Game(200)) + "\n");
  // The torn line stays skipped, and the file takes further games.
  ASSERT_EQ(AppendHistoryRecord(folder.c_str(), Game(400)), HistoryAppend::kRecorded);
  const HistoryReading reading = ReadHistoryFile(folder.c_str());
  EXPECT_EQ(reading.problem, HistoryProblem::kNone);
  EXPECT_EQ(reading.tornLines, 1u);
  // The games of 100, 200 and 400 seconds; the torn one of 300 is counted in tornLines instead.
  ASSERT_EQ(reading.records.size(), 3u);
  EXPECT_EQ(reading.records[1].playingSeconds, 200u);
  EXPECT_EQ(reading.records[2].playingSeconds, 400u);
}

TEST(HistoryFile, AFileTheGameCannotReadIsKeptUntouched) {
  // Valid lines are added until the size first passes the limit, so size is the sole reason to
  // refuse this content.
  std::string huge = std::string(kHistoryHeader) + "\n";
  const std::string line = FormatHistoryLine(Game(5)) + "\n";
  while (huge.size() <= kMaxHistoryFileBytes) huge += line;
  struct Case {
    const char* what;
    std::string content;
    HistoryProblem problem;
  } cases[] = {
      {"not ours", "name,score\nann,12\n", HistoryProblem::kNotOurs},
      {"damaged", std::string(kHistoryHeader) + "\n" + line + "x,y\n" + line, HistoryProblem::kDamaged},
      {"too big", huge, HistoryProblem::kTooBig},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case, so that the check of its entries sees one file.
    ScratchDirectory dir;
    const std::string folder = FolderOf(dir);
    WriteBytes(folder + kHistoryFileName, BytesOf(c.content));
    EXPECT_EQ(ReadHistoryFile(folder.c_str()).problem, c.problem) << c.what;
    EXPECT_EQ(AppendHistoryRecord(folder.c_str(), Game(100)), HistoryAppend::kFileKept) << c.what;
    // Compared inside EXPECT_TRUE, so a mismatch in the huge case does not print megabytes of
    // text.
    EXPECT_TRUE(TextOf(ReadBytes(folder + kHistoryFileName)) == c.content) << c.what;
    // The refused append must not leave a temporary file or a copy beside the history either.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{kHistoryFileName}) << c.what;
  }
}

TEST(HistoryFile, AFolderInTheFilesPlaceIsNotAFile) {
  ScratchDirectory dir;
  const std::string folder = FolderOf(dir);
  ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::u8path(dir.File(kHistoryFileName))));
  // Something other than a regular file is a problem of its own, distinct from a missing file,
  // which reads as empty.
  EXPECT_EQ(ReadHistoryFile(folder.c_str()).problem, HistoryProblem::kNotAFile);
  EXPECT_EQ(AppendHistoryRecord(folder.c_str(), Game(100)), HistoryAppend::kFileKept);
}

TEST(HistoryFile, NothingIsWrittenWithoutAFolderOrForARecordOutOfRange) {
  ScratchDirectory dir;
  const std::string folder = FolderOf(dir);
  EXPECT_EQ(AppendHistoryRecord("", Game(1)), HistoryAppend::kWriteFailed);
  EXPECT_EQ(AppendHistoryRecord(nullptr, Game(1)), HistoryAppend::kWriteFailed);
  // Reading without a folder gives an empty history with no problem, while appending without one
  // fails.
  EXPECT_EQ(ReadHistoryFile("").problem, HistoryProblem::kNone);
  // Each record breaks one rule. The last has a playing time one above the largest count; the
  // others are spoilt below.
  HistoryRecord wrong[5] = {Game(1), Game(1), Game(1), Game(1), Game(kMaxHistoryCount + 1)};
  // The types run from 0 to 5, so 6 is the first without a name.
  wrong[0].symmetryType = 6;
  wrong[1].rating = PuzzleRating(200);
  // An empty cell is '.', so '0' is not another way to write one.
  wrong[2].givens[10] = '0';
  wrong[3].ended.month = 13;
  for (const HistoryRecord& record : wrong)
    EXPECT_EQ(AppendHistoryRecord(folder.c_str(), record), HistoryAppend::kRecordInvalid) << FormatHistoryLine(record);
  // The folder is usable here, so an empty one shows that a record is checked before the file is
  // created.
  EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
