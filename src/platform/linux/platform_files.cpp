#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/data_directory.h"
#include "platform/platform.h"

namespace {

constexpr const char kGameFolder[] = "quorix";

// Where a per-user folder is: the XDG variable that names its base, else its base below $HOME.
struct UserFolderRule {
  const char* variable;
  const char* underHome;
};
// In the order of PlatformUserFolder.
constexpr UserFolderRule kUserFolderRules[] = {
    {"XDG_CONFIG_HOME", ".config"},
    {"XDG_STATE_HOME", ".local/state"},
    {"XDG_DATA_HOME", ".local/share"},
};

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

bool IsExistingDirectory(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CanonicalPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? resolved : "";
}

// The folder's file system says how long its names may be; -1 means no limit.
bool NamesFit(const char* directory, int longestName) {
  long nameMax = pathconf(directory, _PC_NAME_MAX);
  return (nameMax < 0 || longestName <= nameMax) && std::strlen(directory) + size_t(longestName) < PATH_MAX;
}

bool PlatformCanWriteDirectory(const char* directory, int longestName) {
  return directory && directory[0] != '\0' && longestName >= 0 && IsExistingDirectory(directory) &&
         access(directory, W_OK | X_OK) == 0 && NamesFit(directory, longestName);
}

bool PlatformPathExists(const char* path) {
  struct stat st;
  return path && path[0] != '\0' && stat(path, &st) == 0;
}

bool PlatformUserFolderPath(PlatformUserFolder folder, char* out, int size) {
  if (!out || size <= 0) return false;
  out[0] = '\0';
  const UserFolderRule& rule = kUserFolderRules[int(folder)];
  const char* base = std::getenv(rule.variable);
  const char* home = std::getenv("HOME");
  int n;
  if (IsAbsolute(base))
    n = std::snprintf(out, size_t(size), "%s/%s/", base, kGameFolder);
  else if (IsAbsolute(home))
    n = std::snprintf(out, size_t(size), "%s/%s/%s/", home, rule.underHome, kGameFolder);
  else
    return false;
  if (n > 0 && n < size) return true;
  out[0] = '\0';
  return false;
}

bool PlatformCreatePrivateDirectory(const char* directory) {
  if (!IsAbsolute(directory)) return false;
  char path[PATH_MAX];
  int n = std::snprintf(path, sizeof path, "%s", directory);
  if (n <= 0 || n >= int(sizeof path)) return false;
  // Each parent in turn, from the top: mkdir fails with EEXIST for those that exist.
  for (char* p = path + 1;; ++p) {
    if (*p != '/' && *p != '\0') continue;
    char kept = *p;
    *p = '\0';
    if (mkdir(path, 0700) != 0 && errno != EEXIST) return false;
    *p = kept;
    if (kept == '\0') break;
  }
  return IsExistingDirectory(directory);
}
