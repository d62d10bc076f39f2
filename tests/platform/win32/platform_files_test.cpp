// The Win32 side's file checks: whether a path exists, and whether a folder takes the
// files the game writes, whose whole paths must stay below MAX_PATH on Windows.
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

// A program folder deep enough that the longest temporary name would reach MAX_PATH is no
// place for the game's files, although a shorter name could still be made there.
TEST_F(Win32Files, AFolderTakesTheLongestNameOnlyBelowMaxPath) {
  constexpr int kLongest = 35;  // "settings.dat.tmp4294967295-ffffffff"
  const std::wstring deepest = FolderOfLength(MAX_PATH - 1 - kLongest, L'a');
  EXPECT_TRUE(PlatformCanWriteDirectory(Narrow(deepest).c_str(), kLongest));
  EXPECT_FALSE(PlatformCanWriteDirectory(Narrow(deepest).c_str(), kLongest + 1));
  const std::wstring tooDeep = FolderOfLength(MAX_PATH - kLongest, L'b');
  EXPECT_FALSE(PlatformCanWriteDirectory(Narrow(tooDeep).c_str(), kLongest));
  EXPECT_TRUE(PlatformCanWriteDirectory(Narrow(tooDeep).c_str(), kLongest - 1));
  // The probe leaves nothing behind.
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((deepest + L"*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  int entries = 0;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") ++entries;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  EXPECT_EQ(entries, 0);
  EXPECT_TRUE(PlatformCanWriteDirectory(Narrow(root).c_str(), kLongest));
  EXPECT_FALSE(PlatformCanWriteDirectory(Narrow(root + L"gone\\").c_str(), kLongest));
  EXPECT_FALSE(PlatformCanWriteDirectory("", kLongest));
}

// Windows keeps the settings, the state and the records of a program in one folder.
TEST(Win32UserFolders, AreAllTheRoamingApplicationDataFolder) {
  char config[kPlatformPathSize], state[kPlatformPathSize], data[kPlatformPathSize];
  ASSERT_TRUE(PlatformUserFolderPath(PlatformUserFolder::Config, config, sizeof config));
  ASSERT_TRUE(PlatformUserFolderPath(PlatformUserFolder::State, state, sizeof state));
  ASSERT_TRUE(PlatformUserFolderPath(PlatformUserFolder::Data, data, sizeof data));
  EXPECT_STREQ(state, config);
  EXPECT_STREQ(data, config);
  const std::string folder = config;
  EXPECT_EQ(folder.substr(folder.size() - 8), "/Quorix/") << folder;  // the game's paths use '/'
  char small[4] = "x";
  EXPECT_FALSE(PlatformUserFolderPath(PlatformUserFolder::Data, small, sizeof small));
  EXPECT_STREQ(small, "");
}

}  // namespace
