/*
 * Fills a sibling file named with an added ".part" and renames it over the target once its bytes
 * are written and closed, so a failure before that leaves an existing target as it was.
 */
#include "atomic_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace {

bool MakeParentFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size) {
  if (!MakeParentFolders(path)) return false;
  std::string temporary = path + ".part";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(data, 1, size, file) == size;
  // fclose flushes buffered bytes and can fail itself, so its result counts too.
  written = (std::fclose(file) == 0) && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
