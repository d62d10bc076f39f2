#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/instance_lock.h"
#include "platform/platform.h"

namespace {

struct ProgramDirectory {
  char text[kPlatformPathSize] = {};

  ProgramDirectory() {
    char path[sizeof text];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    // A link that fills the buffer may have been cut short, and a cut-down path would name
    // some other folder: the directory then counts as not found.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof path) return;
    path[n] = '\0';
    const char* slash = std::strrchr(path, '/');
    if (!slash) return;
    size_t length = static_cast<size_t>(slash - path) + 1;
    std::memcpy(text, path, length);
    text[length] = '\0';
  }
};

// A folder counts only when it is really ours and nobody else can plant files in it.
bool IsOwnPrivateDirectory(const char* dir) {
  struct stat st;
  return dir && dir[0] == '/' && stat(dir, &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The lock's place follows from the user id alone, so every copy the user starts meets
// the same lock whatever its environment says: /run/user/<uid> when the system made it
// for us, else a checked file in /tmp. Only the test suite sets the override, so that its
// games never meet one the user is playing.
bool LockFilePath(const char* name, char* path, size_t size) {
  const unsigned uid = static_cast<unsigned>(getuid());
  const char* testDirectory = std::getenv(kPlatformTestLockDirectoryVariable);
  char runDirectory[64];
  std::snprintf(runDirectory, sizeof runDirectory, "/run/user/%u", uid);
  int n;
  if (IsOwnPrivateDirectory(testDirectory))
    n = std::snprintf(path, size, "%s/%s.lock", testDirectory, name);
  else if (IsOwnPrivateDirectory(runDirectory))
    n = std::snprintf(path, size, "%s/%s.lock", runDirectory, name);
  else
    n = std::snprintf(path, size, "/tmp/%s-%u.lock", name, uid);
  return n > 0 && static_cast<size_t>(n) < size;
}

// The file may sit in /tmp, where anyone can plant a link or a file of their own: never
// follow a link, and use only a plain file that belongs to us.
int OpenOwnLockFile(const char* path) {
  int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

const char* PlatformProgramDirectory() {
  static const ProgramDirectory directory;
  return directory.text;
}

bool TakeSystemInstanceLock(const char* name) {
  char path[4096];
  if (!LockFilePath(name, path, sizeof path)) return false;
  int fd = OpenOwnLockFile(path);
  if (fd < 0) return false;
  // flock belongs to the open file: the kernel drops it when the last descriptor closes,
  // which happens however the process ends. The descriptor stays open until then.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  return true;
}
