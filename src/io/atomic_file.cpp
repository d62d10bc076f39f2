#include "io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "io/temporary_file_name.h"

namespace {

constexpr int kNameAttempts = 64;

// Creates "<path>.tmp<pid>-<n>" exclusively, trying further names while one exists.
// The mode 0666 lets the umask decide the permissions, as for any new file.
int CreateTemporaryBeside(const char* path, char (&temporary)[PATH_MAX]) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    unsigned serial = counter++ ^ (unsigned(std::time(nullptr)) << 8);
    int written = std::snprintf(temporary, sizeof temporary, "%s%s%ld-%x", path,
                                kTemporaryInfix, long(getpid()), serial);
    if (written < 0 || size_t(written) >= sizeof temporary) return -1;
    int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const unsigned char* data, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    length -= size_t(n);
  }
  return true;
}

// Whether process `pid` may still be running: one we may not signal runs too.
bool ProcessRuns(uint64_t pid) { return kill(pid_t(pid), 0) == 0 || errno == EPERM; }

}  // namespace

int RemoveStaleTemporaryFiles(const char* directory, std::initializer_list<const char*> names) {
  DIR* folder = opendir(directory && *directory ? directory : ".");
  if (!folder) return 0;
  int removed = 0;
  const int folderFd = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    uint64_t pid = TemporaryFileWriter(entry->d_name, names);
    if (pid == 0 || pid > INT_MAX || ProcessRuns(pid)) continue;
    struct stat info;
    if (fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
      continue;
    if (unlinkat(folderFd, entry->d_name, 0) == 0) ++removed;
  }
  closedir(folder);
  return removed;
}

bool WriteFileAtomically(const char* path, const void* data, size_t length) {
  if (!path || !*path) return false;
  char temporary[PATH_MAX];
  int fd = CreateTemporaryBeside(path, temporary);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, static_cast<const unsigned char*>(data), length);
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temporary, path) == 0;
  if (!ok) unlink(temporary);
  return ok;
}
