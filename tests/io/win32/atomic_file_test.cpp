// WriteFileAtomically, RemoveStaleTemporaryFiles, a save's note and ReadSmallFile on
// Windows, where the C library's rename refuses to replace a file and narrow paths are
// not UTF-8.
#include "io/atomic_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/save_note.h"
#include "io/small_file_read.h"
#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A player's folder may have any name: paths are UTF-8 in the game, wide at the system.
TEST(WriteFileAtomically, WritesAndReadsUnderNamesBeyondAscii) {
  ScratchDirectory dir;
  const std::string name = "Sp\xC3\xBCle \xE6\x95\xB0\xE7\x8B\xAC.qrx";  // "Spüle 数独.qrx"
  std::string path = dir.File(name.c_str());
  const Bytes data = {9, 8, 7, 6};
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), data.data(), data.size()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
  uint8_t buffer[16];
  size_t length = 0;
  ASSERT_TRUE(ReadSmallFile(path.c_str(), buffer, sizeof buffer, &length));
  EXPECT_EQ(Bytes(buffer, buffer + length), data);
}

// A file the player hid stays hidden once replaced; a new file is not hidden. (Wine keeps
// hidden and system, not the not-indexed attribute, which is kept the same way.)
TEST(WriteFileAtomically, ReplacementKeepsTheHiddenAndSystemAttributes) {
  constexpr DWORD kShown = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  for (DWORD attributes : {DWORD(FILE_ATTRIBUTE_HIDDEN), DWORD(FILE_ATTRIBUTE_SYSTEM), kShown}) {
    ScratchDirectory dir;
    std::string path = dir.File("hidden.qrx");
    WriteBytes(path, {1});
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), attributes));
    const Bytes fresh = {2, 3};
    ASSERT_TRUE(WriteFileAtomically(path.c_str(), fresh.data(), fresh.size())) << attributes;
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & kShown, attributes);
    EXPECT_EQ(ReadBytes(path), fresh);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"hidden.qrx"});
  }
  ScratchDirectory dir;
  std::string path = dir.File("new.qrx");
  const Bytes fresh = {2};
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(GetFileAttributesA(path.c_str()) & kShown, 0u);
}

TEST(WriteFileAtomically, FailedPathsWriteNothing) {
  ScratchDirectory dir;
  const Bytes fresh(100, 1);
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/dir.bin").c_str(), fresh.data(), fresh.size()));
  EXPECT_FALSE(WriteFileAtomically("", fresh.data(), fresh.size()));
  EXPECT_FALSE(WriteFileAtomically(nullptr, fresh.data(), fresh.size()));
  // Bytes that are not UTF-8 would name some other file.
  EXPECT_FALSE(WriteFileAtomically(dir.File("bad\xFF.bin").c_str(), fresh.data(), fresh.size()));
  // A folder in the way: the temporary is written, the replacement fails.
  std::string folder = dir.File("folder");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  EXPECT_FALSE(WriteFileAtomically(folder.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

// The pid of a process that has ended: this test program, run to list no tests.
unsigned long DeadPid() {
  wchar_t program[MAX_PATH];
  if (GetModuleFileNameW(nullptr, program, MAX_PATH) == 0) return 0;
  std::wstring command = std::wstring(L"\"") + program + L"\" --gtest_list_tests --gtest_filter=-*";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;  // with no handles: the child prints nowhere
  PROCESS_INFORMATION child = {};
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &child))
    return 0;
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return child.dwProcessId;
}

std::string Temporary(const char* name, unsigned long pid, unsigned serial) {
  char text[128];
  std::snprintf(text, sizeof text, "%s.tmp%lu-%x", name, pid, serial);
  return text;
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyPlainTemporariesOfEndedWriters) {
  ScratchDirectory dir;
  const unsigned long dead = DeadPid(), live = GetCurrentProcessId();
  ASSERT_NE(dead, 0ul);
  const std::vector<std::string> stale = {Temporary("autosave.qrx", dead, 0x1a2b),
                                          Temporary("settings.dat", dead, 7)};
  const std::vector<std::string> kept = {
      Temporary("autosave.qrx", live, 3),  // its writer still runs
      "autosave.qrx",
      "autosave.qrx.tmp",
      "autosave.qrx.tmp-1",
      Temporary("autosave.qrx", dead, 0) + ".bak",
      Temporary("autosave.qrx", dead, 0) + "g",
      std::string("autosave.qrx.tmp") + std::to_string(dead) + "-",
      Temporary("xautosave.qrx", dead, 1),
      Temporary("other.dat", dead, 1),
  };
  for (const std::vector<std::string>* names : {&stale, &kept})
    for (const std::string& name : *names) WriteBytes(dir.File(name.c_str()), {1, 2});
  // A folder of the pattern is no file of ours.
  std::vector<std::string> expected = kept;
  const std::string folder = Temporary("settings.dat", dead, 0xf);
  ASSERT_TRUE(CreateDirectoryA(dir.File(folder.c_str()).c_str(), nullptr));
  expected.push_back(folder);
  // Nor is a symbolic link, where the system lets this user make one (Wine reports one made
  // and makes none): neither it nor what it points to goes.
  const std::string link = dir.File(Temporary("autosave.qrx", dead, 0xdead).c_str());
  CreateSymbolicLinkA(link.c_str(), dir.File("autosave.qrx").c_str(),
                      SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  if (GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES)
    expected.push_back(Temporary("autosave.qrx", dead, 0xdead));

  std::string directory = dir.path() + "/";
  EXPECT_EQ(RemoveStaleTemporaryFiles(directory.c_str(), {"autosave.qrx", "settings.dat"}), 2);

  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Entries(), expected);
  EXPECT_EQ(ReadBytes(dir.File("autosave.qrx")), Bytes({1, 2}));
}

TEST(RemoveStaleTemporaryFiles, MissingOrUnnamableFolderRemovesNothing) {
  ScratchDirectory dir;
  EXPECT_EQ(RemoveStaleTemporaryFiles((dir.path() + "/absent/").c_str(), {"autosave.qrx"}), 0);
  EXPECT_EQ(RemoveStaleTemporaryFiles("bad\xFF/", {"autosave.qrx"}), 0);
}

TEST(ReadSmallFile, ReadsUpToTheCapacityAndRefusesWhatIsNoFile) {
  ScratchDirectory dir;
  std::string path = dir.File("five.bin");
  WriteBytes(path, {1, 2, 3, 4, 5});
  uint8_t buffer[8];
  size_t length = 99;
  ASSERT_TRUE(ReadSmallFile(path.c_str(), buffer, 3, &length));
  EXPECT_EQ(length, 3u);
  ASSERT_TRUE(ReadSmallFile(path.c_str(), buffer, sizeof buffer, &length));
  EXPECT_EQ(Bytes(buffer, buffer + length), (Bytes{1, 2, 3, 4, 5}));
  for (std::string bad : {dir.File("absent.bin"), dir.path()}) {
    EXPECT_FALSE(ReadSmallFile(bad.c_str(), buffer, sizeof buffer, &length)) << bad;
    EXPECT_EQ(length, 0u);
  }
  EXPECT_FALSE(ReadSmallFile(nullptr, buffer, sizeof buffer, &length));
}

// A save's note names the player's file with the system's separators; the clean-up after
// a crash takes only the stale temporaries of that file, under any name, then the note.
TEST(SaveNote, CleanUpRemovesOnlyTheStaleTemporariesOfTheNotedFile) {
  ScratchDirectory notes, chosen;
  const unsigned long dead = DeadPid(), live = GetCurrentProcessId();
  ASSERT_NE(dead, 0ul);
  const std::string name = "sp\xC3\xA4\xC3\x9F \xE6\x95\xB0.qrx";
  const std::vector<std::string> kept = {name, Temporary(name.c_str(), live, 2), Temporary("other.qrx", dead, 1)};
  for (const std::string& entry : kept) WriteBytes(chosen.File(entry.c_str()), {1});
  WriteBytes(chosen.File(Temporary(name.c_str(), dead, 0x1f).c_str()), {1});
  std::string noted = chosen.File(name.c_str());
  std::replace(noted.begin(), noted.end(), '/', '\\');
  const std::string note = notes.File(kSaveNoteFileName);
  WriteBytes(note, Bytes(noted.begin(), noted.end()));

  EXPECT_EQ(CleanUpAfterCutSave(note.c_str()), 1);
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(chosen.Entries(), expected);
  EXPECT_TRUE(notes.Entries().empty());

  // A save that ends leaves its file and no note.
  const Bytes data = {4, 5};
  ASSERT_TRUE(WriteFileAtomicallyNoted(noted.c_str(), data.data(), data.size(), note.c_str()));
  EXPECT_EQ(ReadBytes(chosen.File(name.c_str())), data);
  EXPECT_TRUE(notes.Entries().empty());
}

}  // namespace
