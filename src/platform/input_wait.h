#pragma once
// Inside the platform layer: the system's half of PlatformWaitEvent (platform_wait_event.cpp),
// defined in each system's platform_window.cpp.

// Blocks the calling thread until input for its windows may be waiting or
// `timeoutMilliseconds` (1 or more) have passed. True when input may be waiting (it may turn
// out to be none that the game handles); false when the time ran out or the system could
// not wait, which it then says on no stream: the caller treats both alike.
bool SystemWaitForInput(int timeoutMilliseconds);
