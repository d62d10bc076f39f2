#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Result of reading a whole file into memory.
enum class FileReadResult { Ok, OpenFailed, OutOfMemory };

// Reads the whole regular file at `path` into `bytes`. The open never blocks: anything but
// a regular file (a FIFO would wait for a writer, a device may never end, a directory
// cannot be read) is refused as OpenFailed, as is a failed read. A file whose size is above
// `maxBytes` is refused as OutOfMemory before anything is read, so a hostile or wrong file
// can neither stall the game nor exhaust its memory. On failure `bytes` is left empty.
FileReadResult ReadFileBytes(const char* path, std::vector<uint8_t>* bytes, size_t maxBytes);
