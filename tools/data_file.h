#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes `bytes` to `path`, making its missing parent folders first, through the game's
// own atomic replacement (io/atomic_file.h): a reader never sees half a file, and the
// file is on the disk when this returns. False on failure; the caller owns the bytes.
bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& bytes);
