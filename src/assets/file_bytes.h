#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Result of reading a whole file into memory.
enum class FileReadResult { Ok, OpenFailed, OutOfMemory };

// Reads the whole file at `path` into `bytes`; files above `maxBytes` are refused as
// OutOfMemory, so a hostile or wrong file cannot exhaust memory.
FileReadResult ReadFileBytes(const char* path, std::vector<uint8_t>* bytes, size_t maxBytes);
