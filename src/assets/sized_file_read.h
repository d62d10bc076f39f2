#pragma once
// Inside the assets library only: what both platforms' ReadFileBytes do once the file is
// open and known to be a regular file of `size` bytes.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "assets/file_bytes.h"

// Refuses a file above `maxBytes` as OutOfMemory before allocating, then fills `bytes` with
// the file's `size` bytes through `readSome(destination, most)`, which returns the count it
// read (at most `most`, 0 at the end of the file) or a negative count on a failed read. A
// file cut short meanwhile keeps what it held; one grown meanwhile is read to `size`. On
// failure `bytes` is left empty.
template <typename ReadSome>
FileReadResult ReadSizedFile(uint64_t size, size_t maxBytes, std::vector<uint8_t>* bytes,
                             ReadSome readSome) {
  if (size > maxBytes) return FileReadResult::OutOfMemory;
  try {
    bytes->resize(size_t(size));
  } catch (const std::bad_alloc&) {
    return FileReadResult::OutOfMemory;
  }
  size_t got = 0;
  while (got < bytes->size()) {
    long long n = readSome(bytes->data() + got, bytes->size() - got);
    if (n < 0) {
      std::vector<uint8_t>().swap(*bytes);
      return FileReadResult::OpenFailed;
    }
    if (n == 0) break;
    got += size_t(n);
  }
  bytes->resize(got);
  return FileReadResult::Ok;
}
