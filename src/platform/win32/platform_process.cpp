#include <windows.h>

#include <string>

#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr DWORD kLongestPath = 32768;  // wide characters, the system's own limit

struct ProgramDirectory {
  char text[kPlatformPathSize] = {};

  ProgramDirectory() {
    std::wstring path(kLongestPath, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, &path[0], kLongestPath);
    if (n == 0 || n >= kLongestPath) return;  // kLongestPath itself means cut short
    size_t slash = path.find_last_of(L"\\/", n);
    if (slash == std::wstring::npos) return;
    path.resize(slash + 1);
    // A cut-down path would name some other folder, so a directory too long for the
    // buffer counts as not found.
    if (!Utf8FromWide(path.c_str(), true, text, sizeof text)) text[0] = '\0';
  }
};

}  // namespace

const char* PlatformProgramDirectory() {
  static const ProgramDirectory directory;
  return directory.text;
}

bool TakeSystemInstanceLock(const char* name) {
  // A mutex of the user's session, taken without waiting, its handle kept open. The system
  // releases it when the process ends, however it ends; the next owner then sees it
  // abandoned, and owns it.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, WideFromUtf8(name).c_str());
  if (!mutex) return false;
  DWORD wait = WaitForSingleObject(mutex, 0);
  if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return false;
  }
  return true;
}
