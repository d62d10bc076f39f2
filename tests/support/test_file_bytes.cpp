// Whole test files written and read back, on every system.
#include <gtest/gtest.h>

#include "scratch_directory.h"

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = OpenTestFile(path, "wb");
  ASSERT_NE(file, nullptr) << path;
  // An empty vector may have a null data(), so the write is skipped; opening with "wb" has already
  // cut the file to nothing.
  if (!bytes.empty()) {
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  }
  std::fclose(file);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (FILE* file = OpenTestFile(path, "rb")) {
    // An int, so that EOF stays distinct from the byte 0xFF.
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(uint8_t(c));
    std::fclose(file);
  }
  return bytes;
}
