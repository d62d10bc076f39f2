/*
 * Makes the folders above a path before handing the bytes to WriteFileAtomically.
 */
#include "data_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "io/atomic_file.h"

namespace {

bool MakeParentFolders(const std::string& path) {
  // The search starts at 1 so that a leading slash never yields an empty folder name.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  return MakeParentFolders(path) && WriteFileAtomically(path.c_str(), bytes.data(), bytes.size());
}
