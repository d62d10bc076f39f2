#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Writes `size` bytes to `path` through a temporary file in the same folder and a rename,
// so a reader never sees half a file. Creates missing parent folders. False on failure.
bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size);
inline bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteFileAtomically(path, bytes.data(), bytes.size());
}
