#pragma once
#include <cstddef>
#include <cstdint>

// Reads the regular file at `path` into `buffer`, at most `capacity` bytes, and sets
// `*length` to the count read. A file that fills the buffer may be longer: callers that
// want an exact size pass one byte more than it. Returns false when the file cannot be
// opened, is not a regular file (a fifo would block, a directory cannot be read) or a
// read fails.
bool ReadSmallFile(const char* path, uint8_t* buffer, size_t capacity, size_t* length);
