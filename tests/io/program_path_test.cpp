/*
 * Checks that a directory and a name are joined only when the result and its NUL fit in
 * kProgramPathSize bytes, and that a refusal leaves an empty string.
 */
#include "io/program_path.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(FormatProgramPath, JoinsWhenTheWholePathFits) {
  struct Case {
    std::string directory, name;
    bool fits;
  };
  const std::string dir500 = "/" + std::string(498, 'd') + "/";
  const size_t room = kProgramPathSize - 1 - dir500.size();  // for the name, beside the NUL
  const Case cases[] = {
      {"/opt/quorix/", "autosave.qrx", true},
      {"", "settings.dat", true},
      {dir500, std::string(room, 'n'), true},       // the longest path and the NUL
      {dir500, std::string(room + 1, 'n'), false},  // one too many
      {std::string(kProgramPathSize, 'd'), "x", false},
  };
  for (const Case& c : cases) {
    char out[kProgramPathSize];
    // A first byte that is not NUL shows that a refused join writes the empty string itself.
    out[0] = 'z';
    EXPECT_EQ(FormatProgramPath(out, c.directory.c_str(), c.name.c_str()), c.fits) << c.directory.size();
    EXPECT_EQ(std::string(out), c.fits ? c.directory + c.name : "");
  }
}

}  // namespace
