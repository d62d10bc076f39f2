// The history file's Linux cases: a FIFO in its place, the folder's mode, a full disk.
#include "io/history_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Sets just the playing time and the givens and leaves the other fields at their defaults, which
// must be in range, since the tests below expect this record to be accepted.
HistoryRecord Game() {
  HistoryRecord record;
  record.playingSeconds = 90;
  // Every third cell is a given: cells 0, 3 and 6 get '1', '4' and '7', and cell 9 starts again at
  // '1'. A '0' never comes out, as it would make the record invalid.
  for (int i = 0; i < 81; ++i) record.givens[i] = i % 3 == 0 ? char('1' + i % 9) : '.';
  return record;
}

// Appends a game while the kernel refuses to grow any file past `limit` bytes, as a full
// disk would.
HistoryAppend AppendUnderSizeLimit(const std::string& folder, rlim_t limit) {
  struct rlimit previous;
  if (getrlimit(RLIMIT_FSIZE, &previous) != 0) ADD_FAILURE() << "getrlimit";
  struct rlimit small = previous;
  // Only the soft limit drops. The hard limit stays, so the process may raise the soft one again
  // afterwards without privileges.
  small.rlim_cur = limit;
  // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  if (setrlimit(RLIMIT_FSIZE, &small) != 0) ADD_FAILURE() << "setrlimit";
  const HistoryAppend appended = AppendHistoryRecord(folder.c_str(), Game());
  // The limit goes back before the signal handler does, so no write meets the small limit with the
  // deadly default in force.
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  return appended;
}

TEST(HistoryFilePosix, AFifoIsNeitherWaitedOnNorWrittenTo) {
  ScratchDirectory dir;
  const std::string folder = dir.path() + "/";
  // Opening a FIFO normally blocks until the other end is opened, so code that simply opened it
  // would hang this test.
  ASSERT_EQ(mkfifo((folder + kHistoryFileName).c_str(), 0600), 0);
  EXPECT_EQ(ReadHistoryFile(folder.c_str()).problem, HistoryProblem::kNotAFile);
  EXPECT_EQ(AppendHistoryRecord(folder.c_str(), Game()), HistoryAppend::kFileKept);
  struct stat info;
  ASSERT_EQ(lstat((folder + kHistoryFileName).c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(HistoryFilePosix, MissingFoldersAreMadePrivate) {
  ScratchDirectory dir;
  const std::string folder = dir.path() + "/share/quorix/";
  ASSERT_EQ(AppendHistoryRecord(folder.c_str(), Game()), HistoryAppend::kRecorded);
  for (const std::string& made : {dir.path() + "/share", folder}) {
    struct stat info;
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
}

// The line is cut off in the middle of its write.
TEST(HistoryFilePosix, AFullDiskIsAFailureAndLeavesTheFileAsItWas) {
  ScratchDirectory dir;
  const std::string folder = dir.path() + "/";
  ASSERT_EQ(AppendHistoryRecord(folder.c_str(), Game()), HistoryAppend::kRecorded);
  const Bytes before = ReadBytes(folder + kHistoryFileName);
  // Room for ten more bytes: the old content fits, the new line does not.
  const HistoryAppend appended = AppendUnderSizeLimit(folder, before.size() + 10);
  EXPECT_EQ(appended, HistoryAppend::kWriteFailed);
  EXPECT_EQ(ReadBytes(folder + kHistoryFileName), before);
  EXPECT_EQ(ReadHistoryFile(folder.c_str()).records.size(), 1u);
}

TEST(HistoryFilePosix, AFirstRecordThatFindsNoRoomMakesNoFile) {
  ScratchDirectory dir;
  const std::string folder = dir.path() + "/";
  const HistoryAppend appended = AppendUnderSizeLimit(folder, 10);
  EXPECT_EQ(appended, HistoryAppend::kWriteFailed);
  // A header cut short would read as a foreign file and block all later games, so nothing may stay
  // behind.
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(HistoryFilePosix, AReadOnlyFileIsAFailedWrite) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind for root";
  ScratchDirectory dir;
  const std::string folder = dir.path() + "/";
  ASSERT_EQ(AppendHistoryRecord(folder.c_str(), Game()), HistoryAppend::kRecorded);
  // Still readable, so the content passes and only the writing fails: kWriteFailed, not kFileKept.
  ASSERT_EQ(chmod((folder + kHistoryFileName).c_str(), 0400), 0);
  EXPECT_EQ(AppendHistoryRecord(folder.c_str(), Game()), HistoryAppend::kWriteFailed);
}

}  // namespace
