#include "io/durable_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/descriptor_write.h"

bool AppendToFileDurably(const char* path, const void* data, size_t length) {
  if (!path) return false;
  // O_NONBLOCK: a FIFO put in the file's place must not hold the game until a reader comes.
  int fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  bool written = WriteAllBytes(fd, data, length) && fsync(fd) == 0;
  if (!written) (void)!ftruncate(fd, info.st_size);
  return close(fd) == 0 && written;
}
