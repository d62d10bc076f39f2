#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A fresh empty folder under the system's temporary folder, which the caller removes with
// RemoveTree; empty when none could be made. Each system's scratch_directory.cpp makes it.
std::string MakeTempDirectory();
// Removes `path` with everything in it, also when a test took its write permission away.
void RemoveTree(const std::string& path);

// A fresh directory for one test, removed with everything in it at the end.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }
  // The full path of `name` inside the directory.
  std::string File(const char* name) const { return path_ + "/" + name; }
  // Names of the entries in the directory, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

// std::fopen for the UTF-8 `path`, which each system's scratch_directory.cpp provides.
FILE* OpenTestFile(const std::string& path, const char* mode);
// Replaces the file at `path` with `bytes`; a failure fails the test (test_file_bytes.cpp).
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// The bytes of the file at `path`; none when it cannot be opened.
std::vector<uint8_t> ReadBytes(const std::string& path);
