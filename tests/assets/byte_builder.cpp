#include "byte_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

bool ReadPpm(const std::string& path, PpmPicture* picture) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  int maxValue = 0;
  bool ok = std::fscanf(file, "P6 %d %d %d", &picture->width, &picture->height, &maxValue) == 3 &&
            maxValue == 255 && std::fgetc(file) != EOF;
  if (ok) {
    picture->rgb.resize(static_cast<size_t>(picture->width) * picture->height * 3);
    ok = std::fread(picture->rgb.data(), 1, picture->rgb.size(), file) == picture->rgb.size();
  }
  std::fclose(file);
  return ok;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WriteTestFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  // CTest runs every case in its own process at the same time as other cases, so the
  // case's name goes in front and no two cases write the same file.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string prefix = std::string("assets_") + (test ? test->name() : "none") + "_";
  size_t slash = name.rfind('/');
  std::string path = std::string(QUORIX_TEST_OUTPUT_DIR) + "/" + name.substr(0, slash + 1) + prefix +
                     name.substr(slash + 1);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}
