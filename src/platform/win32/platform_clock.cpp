#include <windows.h>
#include <mmsystem.h>

#include "platform/system_clock.h"

// Milliseconds since the system started, wrapping at 2^32.
uint32_t SystemMillisecondCount() { return static_cast<uint32_t>(timeGetTime()); }
