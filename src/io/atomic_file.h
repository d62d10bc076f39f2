#pragma once
#include <cstddef>

// Replaces the file at `path` with the `length` bytes of `data`: they are written to a new
// file in the same folder, flushed to the disk, and only then renamed over `path`, so the
// file holds either its old content or all of the new, whatever fails or crashes. Returns
// false, with the old file untouched and no temporary file left, on any failure.
bool WriteFileAtomically(const char* path, const void* data, size_t length);
