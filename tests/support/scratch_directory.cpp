/*
 * Makes and removes scratch folders with POSIX calls, both for ScratchDirectory, which ties a
 * folder's life to an object, and for callers that pair MakeTempDirectory with RemoveTree
 * themselves.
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

std::string MakeTempDirectory() {
  std::string pattern = testing::TempDir() + "quorix-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

void RemoveTree(const std::string& path) {
  if (path.empty()) return;
  chmod(path.c_str(), 0700);  // a test may have taken the write permission away
  // FTW_DEPTH visits a folder's contents before the folder itself, which can only be removed once
  // empty; FTW_PHYS keeps the walk from following symbolic links out of the tree.
  nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

ScratchDirectory::ScratchDirectory() : path_(MakeTempDirectory()) {
  if (path_.empty()) ADD_FAILURE() << "no scratch directory under " << testing::TempDir();
}

ScratchDirectory::~ScratchDirectory() { RemoveTree(path_); }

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
