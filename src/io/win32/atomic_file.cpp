#include "atomic_file.h"

#include <windows.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "wide_text.h"

namespace {

constexpr int kNameAttempts = 64;

// Creates "<path>.tmp<pid>-<n>" exclusively, trying further names while one exists.
HANDLE CreateTemporaryBeside(const std::wstring& path, std::wstring* temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    unsigned serial = counter++ ^ (unsigned(std::time(nullptr)) << 8);
    wchar_t suffix[40];
    std::swprintf(suffix, sizeof suffix / sizeof suffix[0], L".tmp%lu-%x",
                  static_cast<unsigned long>(GetCurrentProcessId()), serial);
    *temporary = path + suffix;
    HANDLE file = CreateFileW(temporary->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, const unsigned char* data, size_t length) {
  while (length > 0) {
    DWORD chunk = length > 0x40000000u ? 0x40000000u : static_cast<DWORD>(length);
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    length -= written;
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const char* path, const void* data, size_t length) {
  std::wstring widePath, temporary;
  if (!path || !*path || !WidePathFromUtf8(path, &widePath)) return false;
  HANDLE file = CreateTemporaryBeside(widePath, &temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, static_cast<const unsigned char*>(data), length);
  ok = ok && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  // Unlike the C library's rename, this one replaces a file that exists.
  ok = ok && MoveFileExW(temporary.c_str(), widePath.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}
