/*
 * Opens the path, vets the descriptor, then lets ReadSizedFile pull the bytes through a callback.
 */
#include "assets/file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "assets/sized_file_read.h"

FileReadResult ReadFileBytes(const char* path, std::vector<uint8_t>* bytes, size_t maxBytes) {
  // Swapping with a temporary also drops the old capacity, which clear() would keep.
  std::vector<uint8_t>().swap(*bytes);
  if (!path) return FileReadResult::OpenFailed;
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return FileReadResult::OpenFailed;
  struct stat info;
  FileReadResult result = FileReadResult::OpenFailed;
  // Testing the descriptor, not the path, means the file checked is the file read.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    result = ReadSizedFile(uint64_t(info.st_size), maxBytes, bytes, [fd](uint8_t* to, size_t most) {
      ssize_t n;
      do n = read(fd, to, most);
      while (n < 0 && errno == EINTR);
      return static_cast<long long>(n);
    });
  close(fd);
  return result;
}
