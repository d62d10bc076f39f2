#include "io/atomic_file.h"

#include <windows.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "io/temporary_file_name.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr int kNameAttempts = 64;
// Room for a folder entry's name in UTF-8: up to 255 UTF-16 units, 3 bytes each at most.
constexpr int kEntryNameBytes = 256 * 3;

// What of the replaced file's attributes the new one takes: how the player had it shown
// and indexed. Archive is set anew, as on any changed file; a read-only file is not
// replaced at all.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The attributes to create the replacement of `path` with: those kept of the file there,
// else the usual ones.
DWORD AttributesToKeep(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return FILE_ATTRIBUTE_NORMAL;
  DWORD kept = attributes & kKeptAttributes;
  return kept ? kept : FILE_ATTRIBUTE_NORMAL;  // NORMAL stands only alone
}

// Creates "<path>.tmp<pid>-<n>" exclusively with `attributes` (the names
// temporary_file_name.h reads), trying further names while one exists.
HANDLE CreateTemporaryBeside(const std::wstring& path, DWORD attributes, std::wstring* temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    unsigned serial = counter++ ^ (unsigned(std::time(nullptr)) << 8);
    wchar_t suffix[40];
    std::swprintf(suffix, sizeof suffix / sizeof suffix[0], L".tmp%lu-%x",
                  static_cast<unsigned long>(GetCurrentProcessId()), serial);
    *temporary = path + suffix;
    HANDLE file = CreateFileW(temporary->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              attributes, nullptr);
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

// Whether process `pid` may still be running: one we may not look at runs too; a pid no
// process has is refused as an invalid parameter.
bool ProcessRuns(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD exitCode = 0;
  bool runs = !GetExitCodeProcess(process, &exitCode) || exitCode == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
}

// Deletes `path` when it is a plain file: opened without following a reparse point (a
// symbolic link or junction is looked at itself and kept), checked through the open handle
// and deleted through it, so nothing put in its place meanwhile is removed instead.
bool DeletePlainFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
  bool plain = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
               !(info.dwFileAttributes & kNotPlain);
  FILE_DISPOSITION_INFO disposition = {TRUE};
  bool deleted = plain && SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                                     sizeof disposition);
  CloseHandle(file);
  return deleted;
}

}  // namespace

int RemoveStaleTemporaryFiles(const char* directory, std::initializer_list<const char*> names) {
  std::wstring folder;
  if (!WidePathFromUtf8(directory ? directory : "", &folder)) return 0;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int removed = 0;
  do {
    char entry[kEntryNameBytes];
    if (!Utf8FromWide(found.cFileName, false, entry, sizeof entry)) continue;
    uint64_t pid = TemporaryFileWriter(entry, names);
    if (pid == 0 || pid > MAXDWORD || ProcessRuns(static_cast<DWORD>(pid))) continue;
    if (DeletePlainFile(folder + found.cFileName)) ++removed;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return removed;
}

bool AtomicWriteTarget(const char* path, char* out, size_t size) {
  // The rename replaces a link itself, so the temporary file goes beside the path given.
  const int written = path ? std::snprintf(out, size, "%s", path) : -1;
  return written >= 0 && size_t(written) < size;
}

bool RemovePlainFile(const char* path) {
  std::wstring widePath;
  return path && WidePathFromUtf8(path, &widePath) && DeletePlainFile(widePath);
}

bool WriteFileAtomically(const char* path, const void* data, size_t length) {
  std::wstring widePath, temporary;
  if (!path || !*path || !WidePathFromUtf8(path, &widePath)) return false;
  HANDLE file = CreateTemporaryBeside(widePath, AttributesToKeep(widePath), &temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, static_cast<const unsigned char*>(data), length);
  ok = ok && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  // Unlike the C library's rename, this one replaces a file that exists. Write-through is
  // the flush Windows offers for the new name; it has no flush of a folder.
  ok = ok && MoveFileExW(temporary.c_str(), widePath.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}
