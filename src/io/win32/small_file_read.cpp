#include "io/small_file_read.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

bool ReadSmallFile(const char* path, uint8_t* buffer, size_t capacity, size_t* length) {
  *length = 0;
  std::wstring widePath;
  if (!path || !WidePathFromUtf8(path, &widePath)) return false;
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open; a pipe or a device would,
  // and is refused as not a file on a disk.
  HANDLE file = CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = GetFileType(file) == FILE_TYPE_DISK;
  size_t got = 0;
  while (ok && got < capacity) {
    DWORD chunk = capacity - got > 0x40000000u ? 0x40000000u : static_cast<DWORD>(capacity - got);
    DWORD n = 0;
    if (!ReadFile(file, buffer + got, chunk, &n, nullptr)) ok = false;
    if (!ok || n == 0) break;
    got += n;
  }
  CloseHandle(file);
  if (ok) *length = got;
  return ok;
}
