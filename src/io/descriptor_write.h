#pragma once
#include <cstddef>

// Writes all `length` bytes of `data` to the open descriptor `fd`, going on after short
// writes and interrupted calls. False when a write fails or writes nothing; the caller
// keeps the descriptor and decides what a failure means for its file. POSIX only.
bool WriteAllBytes(int fd, const void* data, size_t length);
