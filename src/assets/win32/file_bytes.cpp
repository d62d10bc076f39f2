#include "assets/file_bytes.h"

#include <windows.h>

#include <string>

#include "assets/sized_file_read.h"
#include "platform/win32/wide_text.h"

namespace {

// Largest single read: ReadFile counts in 32 bits.
constexpr DWORD kMaxReadChunk = 0x40000000u;

// The size of the open `file` when it is a file on a disk and not a folder (a pipe, a
// console or another device may never end or may wait for a writer); false otherwise.
bool RegularFileSize(HANDLE file, uint64_t* size) {
  if (GetFileType(file) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  LARGE_INTEGER bytes;
  if (!GetFileSizeEx(file, &bytes) || bytes.QuadPart < 0) return false;
  *size = uint64_t(bytes.QuadPart);
  return true;
}

}  // namespace

FileReadResult ReadFileBytes(const char* path, std::vector<uint8_t>* bytes, size_t maxBytes) {
  std::vector<uint8_t>().swap(*bytes);
  std::wstring widePath;
  if (!path || !WidePathFromUtf8(path, &widePath)) return FileReadResult::OpenFailed;
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open; opening a pipe or a device
  // does not wait, and the type check below refuses it before anything is read.
  HANDLE file = CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FileReadResult::OpenFailed;
  uint64_t size = 0;
  FileReadResult result = FileReadResult::OpenFailed;
  if (RegularFileSize(file, &size))
    result = ReadSizedFile(size, maxBytes, bytes, [file](uint8_t* to, size_t most) {
      DWORD chunk = most > kMaxReadChunk ? kMaxReadChunk : static_cast<DWORD>(most);
      DWORD n = 0;
      return ReadFile(file, to, chunk, &n, nullptr) ? static_cast<long long>(n) : -1LL;
    });
  CloseHandle(file);
  return result;
}
