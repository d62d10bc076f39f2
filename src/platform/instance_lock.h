#pragma once
// Inside the platform layer: the system's half of PlatformAcquireInstanceLock
// (instance_lock.cpp), defined in each system's platform_process.cpp.

// Takes the system's lock for `name`, a valid lock name that this process does not hold
// yet, without waiting, and keeps it for the rest of the process; the system releases it
// when the process ends, however it ends. False when another process holds it or the
// system refuses.
bool TakeSystemInstanceLock(const char* name);
