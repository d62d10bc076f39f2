#include "file_bytes.h"

#include <cstdio>
#include <new>

FileReadResult ReadFileBytes(const char* path, std::vector<uint8_t>* bytes, size_t maxBytes) {
  bytes->clear();
  if (!path) return FileReadResult::OpenFailed;
  FILE* file = std::fopen(path, "rb");
  if (!file) return FileReadResult::OpenFailed;
  FileReadResult result = FileReadResult::Ok;
  uint8_t chunk[65536];
  size_t got;
  try {
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
      if (bytes->size() + got > maxBytes) {
        result = FileReadResult::OutOfMemory;
        break;
      }
      bytes->insert(bytes->end(), chunk, chunk + got);
    }
  } catch (const std::bad_alloc&) {
    result = FileReadResult::OutOfMemory;
  }
  std::fclose(file);
  if (result != FileReadResult::Ok) std::vector<uint8_t>().swap(*bytes);
  return result;
}
