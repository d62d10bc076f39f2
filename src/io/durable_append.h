#pragma once
#include <cstddef>

// Inside the io library only: adds the `length` bytes of `data` at the end of the existing
// regular file at `path` and flushes them to the disk (fsync; FlushFileBuffers on Windows)
// before it returns true. False when the file is missing or not a regular file, or a write
// or the flush fails (a full disk); the file is then cut back to its old length where the
// system allows, so that no part of the bytes stays behind.
bool AppendToFileDurably(const char* path, const void* data, size_t length);
