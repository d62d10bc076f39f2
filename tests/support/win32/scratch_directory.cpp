// The scratch directories of the tests on Windows: a fresh folder in the user's
// temporary folder, emptied and removed at the end.
#include "scratch_directory.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

// Measures first, then converts. The -1 makes the count include the closing null, so "ab" counts 3
// and the last resize takes the null off again. A failed count of 0 still makes room for one
// character and ends as an empty string.
std::wstring Wide(const std::string& text) {
  int count = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(count > 0 ? count : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], count);
  wide.resize(wide.size() - 1);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  int count = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(count > 0 ? count : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &text[0], count, nullptr, nullptr);
  text.resize(text.size() - 1);
  return text;
}

// Calls `visit` with the name of every entry but "." and "..".
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(folder + "/*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") visit(Utf8(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Works depth first, because RemoveDirectoryW removes only empty folders.
void RemoveFolderTree(const std::string& folder) {
  ForEachEntry(folder, [&](const std::string& name, bool isFolder) {
    std::string path = folder + "/" + name;
    if (isFolder) {
      RemoveFolderTree(path);
    } else {
      // DeleteFileW refuses a read-only file, so that attribute is cleared first.
      SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(Wide(path).c_str());
    }
  });
  RemoveDirectoryW(Wide(folder).c_str());
}

}  // namespace

std::string MakeTempDirectory() {
  wchar_t temp[MAX_PATH + 1];
  DWORD n = GetTempPathW(MAX_PATH + 1, temp);
  // When the buffer is too small, the call returns the length it needs instead of writing a path,
  // so that counts as a failure too.
  if (n == 0 || n > MAX_PATH) return std::string();
  // The process id keeps test processes running side by side apart, and the serial keeps the
  // folders of one process apart. If a name is already taken, CreateDirectoryW fails and the next
  // number is tried, up to 100 times.
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[64];
    std::snprintf(name, sizeof name, "quorix-test-%lu-%u", GetCurrentProcessId(), serial++);
    std::string candidate = Utf8(temp) + name;
    // Forward slashes match the "/" that File and ForEachEntry add.
    std::replace(candidate.begin(), candidate.end(), '\\', '/');
    if (CreateDirectoryW(Wide(candidate).c_str(), nullptr)) return candidate;
  }
  return std::string();
}

void RemoveTree(const std::string& path) {
  if (!path.empty()) RemoveFolderTree(path);
}

ScratchDirectory::ScratchDirectory() : path_(MakeTempDirectory()) {
  if (path_.empty()) ADD_FAILURE() << "cannot make a scratch directory";
}

ScratchDirectory::~ScratchDirectory() { RemoveTree(path_); }

std::vector<std::string> ScratchDirectory::Entries() const {
  std::vector<std::string> names;
  ForEachEntry(path_, [&](const std::string& name, bool) { names.push_back(name); });
  std::sort(names.begin(), names.end());
  return names;
}

// The C library's narrow names are in the system's code page, not UTF-8.
FILE* OpenTestFile(const std::string& path, const char* mode) { return _wfopen(Wide(path).c_str(), Wide(mode).c_str()); }
