/*
 * Checks a lock name byte by byte against fixed ASCII ranges, whatever the locale.
 */
#include "platform/lock_name.h"

#include <cstring>

bool IsValidLockName(const char* name) {
  size_t length = std::strlen(name);
  // The loop below alone would accept an empty name.
  if (length == 0 || length > kMaxLockName || name[0] == '.') return false;
  for (size_t i = 0; i < length; ++i) {
    char c = name[i];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}
