#include "io/small_file_read.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadSmallFile(const char* path, uint8_t* buffer, size_t capacity, size_t* length) {
  *length = 0;
  if (!path) return false;
  // O_NONBLOCK keeps open from waiting on a fifo before fstat can refuse it.
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  size_t got = 0;
  while (ok && got < capacity) {
    ssize_t n = read(fd, buffer + got, capacity - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += size_t(n);
  }
  close(fd);
  if (ok) *length = got;
  return ok;
}
