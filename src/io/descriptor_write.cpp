/*
 * Moves a pointer past what each write took until no bytes remain; zero length succeeds without a
 * call.
 */
#include "io/descriptor_write.h"

#include <unistd.h>

#include <cerrno>

bool WriteAllBytes(int fd, const void* data, size_t length) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  while (length > 0) {
    ssize_t n = write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= size_t(n);
  }
  return true;
}
