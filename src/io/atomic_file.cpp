#include "io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "io/descriptor_write.h"
#include "io/temporary_file_name.h"

namespace {

constexpr int kNameAttempts = 64;
// As many links as the kernel itself follows on one path before it gives up (ELOOP).
constexpr int kMaxLinksFollowed = 40;
// A new file: the umask decides, as for any new file.
constexpr mode_t kNewFileMode = 0666;
// A replacement: private until it has the replaced file's owner and mode.
constexpr mode_t kReplacementStartMode = 0600;
// What of the replaced file's mode the replacement takes: read, write and execute for
// owner, group and others; set-id and sticky bits are not handed on to new content.
constexpr mode_t kKeptModeBits = 0777;

// Where `path` ends its folder part: just after its last '/', or 0 when it has none.
size_t FolderLength(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? size_t(slash - path) + 1 : 0;
}

// Follows the symbolic links that `path` names, one after another, to the file at the end
// of the chain, into `target`: a relative link counts from the folder of the link. A path
// that names no link (or nothing yet) is its own target. False when the chain is too long
// or its names do not fit.
bool FollowLinks(const char* path, char (&target)[PATH_MAX]) {
  int written = std::snprintf(target, sizeof target, "%s", path);
  if (written < 0 || size_t(written) >= sizeof target) return false;
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    struct stat info;
    if (lstat(target, &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char link[PATH_MAX];
    ssize_t length = readlink(target, link, sizeof link);
    if (length <= 0 || size_t(length) >= sizeof link) return false;
    link[length] = '\0';
    size_t folder = link[0] == '/' ? 0 : FolderLength(target);
    if (folder + size_t(length) >= sizeof target) return false;
    std::memcpy(target + folder, link, size_t(length) + 1);
  }
  return false;
}

// Creates "<path>.tmp<pid>-<n>" exclusively with `mode`, trying further names while one
// exists.
int CreateTemporaryBeside(const char* path, mode_t mode, char (&temporary)[PATH_MAX]) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    unsigned serial = counter++ ^ (unsigned(std::time(nullptr)) << 8);
    int written = std::snprintf(temporary, sizeof temporary, "%s%s%ld-%x", path,
                                kTemporaryInfix, long(getpid()), serial);
    if (written < 0 || size_t(written) >= sizeof temporary) return -1;
    int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the new file the replaced one's owner and group where the system lets us (root
// may give any; others keep theirs), then its mode. Neither failure stops the write: the
// file then stays at least as private as kReplacementStartMode.
void TakeOwnerAndMode(int fd, const struct stat& replaced) {
  struct stat made;
  if (fstat(fd, &made) == 0 && (made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid))
    (void)!fchown(fd, replaced.st_uid, replaced.st_gid);
  (void)!fchmod(fd, replaced.st_mode & kKeptModeBits);
}

// Flushes the folder of `path` to the disk, so that a name just renamed into it survives
// a power cut. Silent: some systems cannot open or flush a folder.
void SyncFolderOf(const char* path) {
  char folder[PATH_MAX];
  size_t length = FolderLength(path);
  if (length == 0) {
    std::strcpy(folder, ".");
  } else {
    std::memcpy(folder, path, length);
    folder[length] = '\0';
  }
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)!fsync(fd);
  close(fd);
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
    // The range is checked before the id is narrowed to pid_t, and 0 must not reach kill, where it
    // would mean the caller's whole process group.
    if (pid == 0 || pid > INT_MAX || ProcessRuns(pid)) continue;
    struct stat info;
    if (fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
      continue;
    if (unlinkat(folderFd, entry->d_name, 0) == 0) ++removed;
  }
  closedir(folder);
  return removed;
}

bool AtomicWriteTarget(const char* path, char* out, size_t size) {
  char target[PATH_MAX];
  if (!path || !FollowLinks(path, target)) return false;
  const int written = std::snprintf(out, size, "%s", target);
  return written >= 0 && size_t(written) < size;
}

bool RemovePlainFile(const char* path) {
  struct stat info;
  return path && lstat(path, &info) == 0 && S_ISREG(info.st_mode) && unlink(path) == 0;
}

bool WriteFileAtomically(const char* path, const void* data, size_t length) {
  char target[PATH_MAX], temporary[PATH_MAX];
  if (!path || !*path || !FollowLinks(path, target)) return false;
  struct stat replaced;
  const bool replacing = stat(target, &replaced) == 0 && S_ISREG(replaced.st_mode);
  int fd = CreateTemporaryBeside(target, replacing ? kReplacementStartMode : kNewFileMode, temporary);
  if (fd < 0) return false;
  if (replacing) TakeOwnerAndMode(fd, replaced);
  bool ok = WriteAllBytes(fd, data, length);
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temporary, target) == 0;
  if (!ok) {
    unlink(temporary);
    return false;
  }
  SyncFolderOf(target);
  return true;
}
