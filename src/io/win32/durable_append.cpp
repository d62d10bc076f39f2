#include "io/durable_append.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace {

bool WriteAll(HANDLE file, const unsigned char* data, size_t length) {
  constexpr size_t kLargestWrite = 0x40000000u;
  while (length > 0) {
    DWORD chunk = length > kLargestWrite ? DWORD(kLargestWrite) : DWORD(length);
    DWORD n = 0;
    if (!WriteFile(file, data, chunk, &n, nullptr) || n == 0) return false;
    data += n;
    length -= n;
  }
  return true;
}

}  // namespace

bool AppendToFileDurably(const char* path, const void* data, size_t length) {
  std::wstring widePath;
  if (!path || !WidePathFromUtf8(path, &widePath)) return false;
  HANDLE file = CreateFileW(widePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER oldEnd = {};
  bool ok = GetFileType(file) == FILE_TYPE_DISK && SetFilePointerEx(file, LARGE_INTEGER{}, &oldEnd, FILE_END);
  if (ok) {
    bool written = WriteAll(file, static_cast<const unsigned char*>(data), length) && FlushFileBuffers(file);
    if (!written && SetFilePointerEx(file, oldEnd, nullptr, FILE_BEGIN)) SetEndOfFile(file);
    ok = written;
  }
  return CloseHandle(file) && ok;
}
