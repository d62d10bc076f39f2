#include "file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the file's `size` bytes as fstat gave them; a file cut short meanwhile keeps what
// it held, one grown meanwhile is read to its size at the open.
FileReadResult ReadOpenFile(int fd, size_t size, std::vector<uint8_t>* bytes) {
  try {
    bytes->resize(size);
  } catch (const std::bad_alloc&) {
    return FileReadResult::OutOfMemory;
  }
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, bytes->data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileReadResult::OpenFailed;
    if (n == 0) break;
    got += size_t(n);
  }
  bytes->resize(got);
  return FileReadResult::Ok;
}

}  // namespace

FileReadResult ReadFileBytes(const char* path, std::vector<uint8_t>* bytes, size_t maxBytes) {
  std::vector<uint8_t>().swap(*bytes);
  if (!path) return FileReadResult::OpenFailed;
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return FileReadResult::OpenFailed;
  struct stat info;
  FileReadResult result = FileReadResult::OpenFailed;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    result = uint64_t(info.st_size) > maxBytes ? FileReadResult::OutOfMemory
                                               : ReadOpenFile(fd, size_t(info.st_size), bytes);
  close(fd);
  if (result != FileReadResult::Ok) std::vector<uint8_t>().swap(*bytes);
  return result;
}
