#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform.h"

namespace {

// The installed data folder relative to the installed program directory, set by the
// build from the install layout; "../share/quorix" for the usual one.
#ifndef QUORIX_INSTALLED_DATA_FROM_PROGRAM
#define QUORIX_INSTALLED_DATA_FROM_PROGRAM "../share/quorix"
#endif
constexpr const char kInstalledData[] = QUORIX_INSTALLED_DATA_FROM_PROGRAM;
constexpr const char kMarkerFolder[] = "models";
constexpr const char kGameFolder[] = "quorix";

bool IsDirectory(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// `directory` ends in '/'.
bool HoldsData(const char* directory) {
  char marker[PATH_MAX];
  int n = std::snprintf(marker, sizeof marker, "%s%s", directory, kMarkerFolder);
  return n > 0 && n < int(sizeof marker) && IsDirectory(marker);
}

// Copies `text` into `out` of `size` bytes whole, or leaves it empty and returns false.
bool CopyWhole(const char* text, char* out, int size) {
  int n = std::snprintf(out, size_t(size), "%s", text);
  if (n >= 0 && n < size) return true;
  out[0] = '\0';
  return false;
}

// The installed data folder beside `programDirectory`, canonical and ending in '/', in
// `out` of PATH_MAX bytes; false when there is none that holds the data.
bool FindInstalledData(const char* programDirectory, char* out) {
  char candidate[PATH_MAX];
  int n = std::snprintf(candidate, sizeof candidate, "%s%s", programDirectory, kInstalledData);
  if (n <= 0 || n >= int(sizeof candidate) || !realpath(candidate, out)) return false;
  size_t length = std::strlen(out);
  if (length + 2 > PATH_MAX) return false;
  out[length] = '/';
  out[length + 1] = '\0';
  return HoldsData(out);
}

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

bool PlatformFindDataDirectory(const char* programDirectory, char* out, int size) {
  if (!out || size <= 0) return false;
  out[0] = '\0';
  if (!programDirectory || programDirectory[0] == '\0') return false;
  char installed[PATH_MAX];
  if (!HoldsData(programDirectory) && FindInstalledData(programDirectory, installed))
    return CopyWhole(installed, out, size);
  return CopyWhole(programDirectory, out, size);
}

const char* PlatformDataDirectory() {
  struct DataDirectory {
    char text[kPlatformFolderSize] = {};
    DataDirectory() { PlatformFindDataDirectory(PlatformProgramDirectory(), text, sizeof text); }
  };
  static const DataDirectory directory;
  return directory.text;
}

bool PlatformCanWriteDirectory(const char* directory) {
  return directory && directory[0] != '\0' && IsDirectory(directory) &&
         access(directory, W_OK | X_OK) == 0;
}

bool PlatformUserFolderPath(PlatformUserFolder folder, char* out, int size) {
  if (!out || size <= 0) return false;
  out[0] = '\0';
  bool config = folder == PlatformUserFolder::Config;
  const char* base = std::getenv(config ? "XDG_CONFIG_HOME" : "XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  int n;
  if (IsAbsolute(base))
    n = std::snprintf(out, size_t(size), "%s/%s/", base, kGameFolder);
  else if (IsAbsolute(home))
    n = std::snprintf(out, size_t(size), "%s/%s/%s/", home, config ? ".config" : ".local/state", kGameFolder);
  else
    return false;
  // snprintf returns the full length without the terminating zero, so n == size is already cut
  // short: 20 characters need a size of 21.
  if (n > 0 && n < size) return true;
  out[0] = '\0';
  return false;
}

bool PlatformCreatePrivateDirectory(const char* directory) {
  if (!IsAbsolute(directory)) return false;
  char path[PATH_MAX];
  if (!CopyWhole(directory, path, sizeof path)) return false;
  // Each parent in turn, from the top: mkdir fails with EEXIST for those that exist.
  for (char* p = path + 1;; ++p) {
    if (*p != '/' && *p != '\0') continue;
    char kept = *p;
    *p = '\0';
    if (mkdir(path, 0700) != 0 && errno != EEXIST) return false;
    *p = kept;
    if (kept == '\0') break;
  }
  return IsDirectory(directory);
}
