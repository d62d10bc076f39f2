// PlatformAcquireInstanceLock on every system: the name rules and the locks this process
// holds already; taking a new one is the system's part (instance_lock.h).
#include <cstdio>
#include <cstring>

#include "platform/instance_lock.h"
#include "platform/lock_name.h"
#include "platform/platform.h"

namespace {

constexpr int kMaxHeldLocks = 4;

struct HeldLockNames {
  char names[kMaxHeldLocks][kMaxLockName + 1];
  int count = 0;

  bool Contains(const char* name) const {
    for (int i = 0; i < count; ++i)
      if (std::strcmp(names[i], name) == 0) return true;
    return false;
  }
  void Add(const char* name) {
    std::snprintf(names[count], sizeof names[count], "%s", name);
    ++count;
  }
};
HeldLockNames g_held;

}  // namespace

bool PlatformAcquireInstanceLock(const char* name) {
  if (!name || !IsValidLockName(name)) return false;
  if (g_held.Contains(name)) return true;
  if (g_held.count == kMaxHeldLocks) return false;
  if (!TakeSystemInstanceLock(name)) return false;
  g_held.Add(name);
  return true;
}
