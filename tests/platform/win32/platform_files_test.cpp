// The Win32 side's file checks.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

std::string Narrow(const std::wstring& wide) {
  std::string text;
  for (wchar_t c : wide) text += c == L'\\' ? '/' : static_cast<char>(c);  // ASCII paths only
  return text;
}

// A fresh folder in the user's temporary folder, ending in '\', removed with its
// subfolders and files at the end.
class Win32Files : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    ASSERT_TRUE(n > 0 && n <= MAX_PATH);
    root = std::wstring(temp) + L"quorix-platform-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    ASSERT_TRUE(CreateDirectoryW(root.c_str(), nullptr));
  }
  void TearDown() override {
    for (auto it = made.rbegin(); it != made.rend(); ++it)
      if (!DeleteFileW(it->c_str())) RemoveDirectoryW(it->c_str());
    RemoveDirectoryW(root.c_str());
  }
  // A folder in the root whose full path, with its trailing '\', has `length` characters.
  std::wstring FolderOfLength(size_t length, wchar_t fill) {
    std::wstring folder = root + std::wstring(length - root.size() - 1, fill);
    EXPECT_TRUE(CreateDirectoryW(folder.c_str(), nullptr)) << Narrow(folder);
    made.push_back(folder);
    return folder + L"\\";
  }
  std::wstring root;
  std::vector<std::wstring> made;
};

TEST_F(Win32Files, PathsExistWhenTheyNameAFileOrFolder) {
  std::wstring file = root + L"file";
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  made.push_back(file);
  EXPECT_TRUE(PlatformPathExists(Narrow(file).c_str()));
  EXPECT_TRUE(PlatformPathExists(Narrow(root).c_str()));
  std::string backslashes = Narrow(root);
  for (char& c : backslashes)
    if (c == '/') c = '\\';
  EXPECT_TRUE(PlatformPathExists((backslashes + "file").c_str())) << "either separator";
  EXPECT_FALSE(PlatformPathExists(Narrow(root + L"gone").c_str()));
  EXPECT_FALSE(PlatformPathExists(Narrow(root + L"gone\\textures\\back1.jpg").c_str()));
  EXPECT_FALSE(PlatformPathExists((Narrow(root) + "\xff\xfe").c_str())) << "not UTF-8";
  EXPECT_FALSE(PlatformPathExists(""));
  EXPECT_FALSE(PlatformPathExists(nullptr));
}

}  // namespace
