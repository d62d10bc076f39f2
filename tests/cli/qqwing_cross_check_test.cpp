// Our ratings beside qqwing's on the same generated puzzles. qqwing solves by naked and
// hidden singles, pairs, pointing and box-line reduction, then guesses; every one of those
// is among our techniques, so a puzzle it solves without a guess is never stuck for us,
// and one it solves by singles alone ("Simple" or "Easy") is rated easy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tool_run.h"

namespace {

bool HaveQqwing() { return std::system("command -v qqwing > /dev/null 2>&1") == 0; }

// qqwing's answer for one puzzle, from a line of its CSV statistics: "Givens, Singles,
// Hidden Singles, Naked Pairs, Hidden Pairs, Pointing Pairs/Triples, Box/Line
// Intersections, Guesses, Backtracks, Difficulty".
struct QqwingAnswer {
  int guesses = -1;
  std::string level;
};

bool ReadQqwingLine(const std::string& line, QqwingAnswer* answer) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (fields.size() < 10 || fields[7].empty() || fields[7].find_first_not_of("0123456789") != std::string::npos)
    return false;
  answer->guesses = std::atoi(fields[7].c_str());
  answer->level = fields[9];
  return true;
}

std::string FirstWord(const std::string& line) { return line.substr(0, line.find(' ')); }

TEST(QqwingCrossCheckTest, RatingsAgreeWithQqwingsLogic) {
  if (!HaveQqwing()) GTEST_SKIP() << "qqwing is not installed";
  std::string puzzles;
  for (const char* type : {"asymmetric", "rotational", "central", "vertical", "horizontal"}) {
    for (const char* difficulty : {"easy", "normal", "hard"}) {
      const ToolRun run = RunTool(std::string("generate --count 200 --seed 41 --type ") + type + " --difficulty " +
                                  difficulty);
      ASSERT_EQ(run.status, 0) << run.err;
      puzzles += run.out;
    }
  }
  const std::vector<std::string> lines = Lines(puzzles);
  const ToolRun rate = RunTool("rate", puzzles);
  const ToolRun qqwing = RunCommand("qqwing --solve --stats --nosolution --csv", puzzles);
  ASSERT_EQ(rate.status, 0) << rate.err;
  ASSERT_EQ(qqwing.status, 0) << qqwing.err;
  const std::vector<std::string> rated = Lines(rate.out);
  std::vector<std::string> answered = Lines(qqwing.out);
  ASSERT_FALSE(answered.empty());
  answered.erase(answered.begin());  // the header
  ASSERT_EQ(rated.size(), lines.size());
  ASSERT_EQ(answered.size(), lines.size());

  std::map<std::string, std::map<std::string, int>> table;  // qqwing's level, then ours
  int disagreements = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    QqwingAnswer answer;
    ASSERT_TRUE(ReadQqwingLine(answered[i], &answer)) << answered[i];
    const std::string ours = FirstWord(rated[i]);
    ++table[answer.level][ours];
    const bool wrong = (answer.guesses == 0 && ours == "fiendish") ||
                       ((answer.level == "Simple" || answer.level == "Easy") && ours != "easy");
    if (wrong && ++disagreements <= 10) {
      ADD_FAILURE() << lines[i] << ": qqwing " << answer.level << " with " << answer.guesses << " guesses, ours "
                    << rated[i];
    }
  }
  EXPECT_EQ(disagreements, 0);
  std::ostringstream summary;
  for (const auto& [level, ours] : table) {
    summary << level << ":";
    for (const auto& [rating, count] : ours) summary << " " << rating << " " << count;
    summary << "\n";
  }
  std::printf("qqwing's level: our ratings\n%s", summary.str().c_str());
  // Without puzzles that qqwing solves by logic and puzzles it guesses at, the check says little.
  EXPECT_GT(table["Easy"].size() + table["Simple"].size(), 0u);
  EXPECT_GT(table["Intermediate"].size(), 0u);
  EXPECT_GT(table["Expert"].size(), 0u);
}

}  // namespace
