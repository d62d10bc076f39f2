// The comparison of two traces: it must find the first line where any field kept differs,
// the status text with its spaces included, and a trace cut short, and must pass over
// only the fields it is told to leave out.
#include "trace_lines.h"

#include <gtest/gtest.h>

namespace {

const std::string kLine = "frame=3 ms=1060 pixels=aa autosave=none status=\"Time 0:01 x\"";

struct DifferenceCase {
  const char* what;
  std::vector<std::string> actual;
  std::vector<std::string> ignored;
  size_t differingLine;  // 0 for none
};

TEST(TraceLinesTest, FirstDifferenceFindsTheFirstLineWhoseKeptFieldsDiffer) {
  const std::vector<std::string> recorded = {kLine, kLine, kLine};
  const std::string otherPixels = "frame=3 ms=1060 pixels=bb autosave=none status=\"Time 0:01 x\"";
  const std::string otherStatus = "frame=3 ms=1060 pixels=aa autosave=none status=\"Time 0:01 y\"";
  const DifferenceCase cases[] = {
      {"the same lines", {kLine, kLine, kLine}, {}, 0},
      {"a field differs", {kLine, otherPixels, kLine}, {}, 2},
      {"the differing field left out", {kLine, otherPixels, kLine}, {"pixels"}, 0},
      {"another field left out", {kLine, otherPixels, kLine}, {"autosave"}, 2},
      {"the status text's last word", {kLine, kLine, otherStatus}, {"pixels"}, 3},
      {"a trace cut short", {kLine, kLine}, {}, 3},
      {"a trace too long", {kLine, kLine, kLine, kLine}, {"pixels"}, 4},
  };
  for (const DifferenceCase& c : cases) {
    TraceDifference difference;
    const bool differs = FirstDifference(recorded, c.actual, c.ignored, &difference);
    EXPECT_EQ(differs, c.differingLine != 0) << c.what;
    if (differs) {
      EXPECT_EQ(difference.line, c.differingLine) << c.what;
    }
  }
}

TEST(TraceLinesTest, OneLineKeepsTheStatusTextOnOneLine) {
  EXPECT_EQ(OneLine("Solved!\nTime \"1:02\" a\\b"), "Solved!\\nTime \\\"1:02\\\" a\\\\b");
}

}  // namespace
