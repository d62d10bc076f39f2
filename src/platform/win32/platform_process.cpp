#include <windows.h>

#include <cstring>
#include <string>

#include "platform.h"
#include "wide_text.h"

namespace {

constexpr int kProgramDirectorySize = 512;  // bytes, with the terminating zero
constexpr DWORD kLongestPath = 32768;        // wide characters, the system's own limit
constexpr size_t kMaxLockName = 64;
constexpr int kMaxHeldLocks = 4;

struct ProgramDirectory {
  char text[kProgramDirectorySize] = {};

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

struct HeldLock {
  char name[kMaxLockName + 1];
  HANDLE mutex;
};
HeldLock g_heldLocks[kMaxHeldLocks];
int g_heldLockCount = 0;

bool IsValidLockName(const char* name) {
  size_t length = std::strlen(name);
  if (length == 0 || length > kMaxLockName || name[0] == '.') return false;
  for (size_t i = 0; i < length; ++i) {
    char c = name[i];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool IsHeldHere(const char* name) {
  for (int i = 0; i < g_heldLockCount; ++i)
    if (std::strcmp(g_heldLocks[i].name, name) == 0) return true;
  return false;
}

}  // namespace

const char* PlatformProgramDirectory() {
  static const ProgramDirectory directory;
  return directory.text;
}

bool PlatformAcquireInstanceLock(const char* name) {
  if (!name || !IsValidLockName(name)) return false;
  if (IsHeldHere(name)) return true;
  if (g_heldLockCount == kMaxHeldLocks) return false;
  // A mutex of the user's session, taken without waiting. The system releases it when the
  // process ends, however it ends; the next owner then sees it abandoned, and owns it.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, WideFromUtf8(name).c_str());
  if (!mutex) return false;
  DWORD wait = WaitForSingleObject(mutex, 0);
  if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return false;
  }
  HeldLock& held = g_heldLocks[g_heldLockCount++];
  std::strncpy(held.name, name, kMaxLockName);
  held.name[kMaxLockName] = '\0';
  held.mutex = mutex;
  return true;
}
