/*
 * Creates a uniquely named directory under the test temp folder, lists it, and deletes the whole
 * tree on destruction, using POSIX calls.
 */
#include "scratch_directory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
  return remove(path);
}

}  // namespace

ScratchDirectory::ScratchDirectory() {
  std::string pattern = testing::TempDir() + "quorix-io-XXXXXX";
  // mkdtemp writes the final name over the X characters, so it needs a writable buffer ending in
  // NUL.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  path_ = name.data();
}

ScratchDirectory::~ScratchDirectory() {
  chmod(path_.c_str(), 0700);  // a test may have taken the write permission away
  // FTW_DEPTH visits contents before their directory, which remove needs because it cannot delete
  // a directory that still has entries. FTW_PHYS removes symbolic links themselves instead of
  // following them.
  nftw(path_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::vector<std::string> ScratchDirectory::Entries() const {
  std::vector<std::string> names;
  if (DIR* dir = opendir(path_.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

FILE* OpenTestFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }
