// Whole-file reads on Windows: a file on a disk is read whole under any UTF-8 name, one
// above the cap is refused before it is read, and a folder, a device or a pipe is refused
// at once (reading a pipe would wait for its writer).
#include "assets/file_bytes.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "byte_builder.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  int count = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), &wide[0], int(wide.size()));
  wide.resize(size_t(count > 0 ? count : 0));
  return wide;
}

TEST(WindowsFileBytes, ReadsDiskFilesWholeUpToTheCap) {
  const Bytes data = {1, 2, 3, 4, 5, 6, 7};
  // "Spüle 数独.bin": paths are UTF-8 in the game, wide at the system (the test's own
  // writer takes narrow names, so the file is renamed).
  std::string written = WriteTestFile("plain.bin", data);
  std::string path = written.substr(0, written.rfind('/') + 1) + "Sp\xC3\xBCle \xE6\x95\xB0\xE7\x8B\xAC.bin";
  ASSERT_TRUE(MoveFileExW(Wide(written).c_str(), Wide(path).c_str(), MOVEFILE_REPLACE_EXISTING));
  Bytes bytes = {9};
  EXPECT_EQ(ReadFileBytes(path.c_str(), &bytes, data.size()), FileReadResult::Ok);
  EXPECT_EQ(bytes, data);
  EXPECT_EQ(ReadFileBytes(path.c_str(), &bytes, data.size() - 1), FileReadResult::OutOfMemory);
  EXPECT_TRUE(bytes.empty());
  std::string empty = WriteTestFile("empty.bin", {});
  bytes = {9};
  EXPECT_EQ(ReadFileBytes(empty.c_str(), &bytes, 0), FileReadResult::Ok);
  EXPECT_TRUE(bytes.empty());
}

// "//./pipe/x" as the system spells it, "\\.\pipe\x".
std::wstring WidePipe(std::string name) {
  for (char& c : name)
    if (c == '/') c = '\\';
  return Wide(name);
}

TEST(WindowsFileBytes, RefusesWhatIsNoFileOnADisk) {
  const std::string folder = std::string(QUORIX_TEST_OUTPUT_DIR) + "/file-bytes-folder";
  CreateDirectoryA(folder.c_str(), nullptr);
  // A pipe with a server that never writes: a read of it would wait for ever.
  const std::string pipeName = "//./pipe/quorix-file-bytes-" + std::to_string(GetCurrentProcessId());
  HANDLE pipe = CreateNamedPipeW(WidePipe(pipeName).c_str(), PIPE_ACCESS_OUTBOUND,
                                 PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const std::vector<std::string> refused = {
      std::string(QUORIX_TEST_OUTPUT_DIR) + "/absent.bin", folder, "NUL", "CONIN$", pipeName,
      "bad\xFF.bin"};
  for (const std::string& path : refused) {
    Bytes bytes = {9};
    EXPECT_EQ(ReadFileBytes(path.c_str(), &bytes, 1 << 20), FileReadResult::OpenFailed) << path;
    EXPECT_TRUE(bytes.empty()) << path;
  }
  CloseHandle(pipe);
  Bytes bytes;
  EXPECT_EQ(ReadFileBytes(nullptr, &bytes, 1), FileReadResult::OpenFailed);
}

}  // namespace
