#pragma once
// Inside the platform layer: which names PlatformAcquireInstanceLock accepts, on every
// system. The name becomes part of a file name or a system object's name, so it is kept to
// characters that mean nothing special anywhere.
#include <cstddef>

// Longest accepted lock name, in bytes.
constexpr size_t kMaxLockName = 64;

// True when `name` (not null) has 1 to kMaxLockName letters, digits, '-', '_' and '.', and
// does not begin with '.' (no hidden file, no "." or "..").
bool IsValidLockName(const char* name);
