// The data folder and the player's folders on Windows: a portable copy keeps its data and,
// when its folder can be written, its files beside the program; else the player's files go
// to %APPDATA%\Quorix\.
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/data_directory.h"
#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr const wchar_t kGameFolder[] = L"Quorix";
constexpr DWORD kLongestPath = 32768;  // wide characters, the system's own limit
static_assert(kPlatformMaxPathUnits == MAX_PATH, "the path buffers hold what Windows takes");

bool IsDirectory(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A drive path ("C:/...") or a network path ("//server/share/...").
bool IsAbsolute(const char* path) {
  if (!path) return false;
  bool drive = ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':' &&
               (path[2] == '/' || path[2] == '\\');
  bool network = (path[0] == '/' || path[0] == '\\') && (path[1] == '/' || path[1] == '\\');
  return drive || network;
}

}  // namespace

bool IsExistingDirectory(const char* path) {
  std::wstring wide;
  return WidePathFromUtf8(path, &wide) && IsDirectory(wide);
}

std::string CanonicalPath(const std::string& path) {
  std::wstring wide;
  if (!WidePathFromUtf8(path.c_str(), &wide)) return "";
  std::wstring full(kLongestPath, L'\0');
  DWORD n = GetFullPathNameW(wide.c_str(), kLongestPath, &full[0], nullptr);
  if (n == 0 || n >= kLongestPath) return "";
  full.resize(n);
  std::string canonical(static_cast<size_t>(n) * 3 + 2, '\0');
  if (!Utf8FromWide(full.c_str(), true, &canonical[0], static_cast<int>(canonical.size()))) return "";
  canonical.resize(canonical.find('\0'));
  return canonical;
}

// The folder's permissions are access lists that only the system can weigh, and a folder
// under "Program Files" reads as writable by its attributes: a file really made and dropped
// again, with a name as long as the longest to be written, is the one answer that holds.
// The game's paths carry no "\\?\" prefix and the program does not declare itself aware of
// long paths, so Windows refuses any path of MAX_PATH characters or more; Wine takes them,
// so that limit is checked here first, as Windows applies it.
bool PlatformCanWriteDirectory(const char* directory, int longestName) {
  std::wstring folder;
  if (!directory || directory[0] == '\0' || longestName < 0 || !WidePathFromUtf8(directory, &folder) ||
      !IsDirectory(folder))
    return false;
  if (folder.back() != L'\\') folder += L'\\';
  if (folder.size() + size_t(longestName) >= MAX_PATH) return false;
  std::wstring name = L".quorix-write-test-" + std::to_wstring(GetCurrentProcessId());
  if (name.size() < size_t(longestName)) name.append(size_t(longestName) - name.size(), L'_');
  HANDLE file = CreateFileW((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// Only the attributes: opening the path could connect to a pipe or a device.
bool PlatformPathExists(const char* path) {
  std::wstring wide;
  return path && path[0] != '\0' && WidePathFromUtf8(path, &wide) &&
         GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Every folder is the player's roaming application data folder, as Windows programs keep
// settings, saved state and records together.
bool PlatformUserFolderPath(PlatformUserFolder, char* out, int size) {
  if (!out || size <= 0) return false;
  out[0] = '\0';
  wchar_t* appData = nullptr;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &appData))) {
    CoTaskMemFree(appData);
    return false;
  }
  std::wstring folder = std::wstring(appData) + L"\\" + kGameFolder + L"\\";
  CoTaskMemFree(appData);
  return Utf8FromWide(folder.c_str(), true, out, size);
}

bool PlatformCreatePrivateDirectory(const char* directory) {
  std::wstring folder;
  if (!IsAbsolute(directory) || !WidePathFromUtf8(directory, &folder)) return false;
  while (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  // Every missing parent too; a new folder gets the access list of its parent, which under
  // %APPDATA% is the player's alone.
  int result = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  if (result != ERROR_SUCCESS && result != ERROR_ALREADY_EXISTS && result != ERROR_FILE_EXISTS) return false;
  return IsDirectory(folder);
}
