// Runs the built quorix-puzzle and checks its answers against the plain reference solver,
// each puzzle counted by a solver that has seen nothing before.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/puzzle_commands.h"
#include "engine/fly_in_draws.h"
#include "engine/logical_solver.h"
#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "quorix_version.h"
#include "reference_solver.h"
#include "sample_boards.h"
#include "tool_run.h"

extern char** environ;

namespace {

// What a freshly built solver says about `puzzle` (81 cells, '.'/'0' empty).
std::string ExpectedAnswer(const std::string& puzzle) {
  auto solver = std::make_unique<ReferenceSolver>();
  for (int i = 0; i < 81; ++i) {
    const char c = puzzle[i];
    solver->SetCellDigit(i / 9, i % 9, c >= '1' && c <= '9' ? c - '0' : 0);
  }
  solver->Solve();
  if (solver->solutionCount == 0) return "none";
  std::string answer = solver->solutionCount == 1 ? "unique " : "many ";
  for (int d : solver->solutionDigits) answer += static_cast<char>('0' + d);
  return answer;
}

const std::string kUniqueWithZeros =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// No digit repeats in a unit, yet R1C9 has no candidate left: row 1 holds 1..8 and its
// column holds the 9.
const std::string kDeadEnd = "12345678." + std::string(18, '.') + "........9" + std::string(45, '.');

TEST(QuorixPuzzleToolTest, SolveAnswersNoneUniqueAndManyLikeAFreshSolver) {
  const std::vector<std::string> puzzles = {kUnique, kMany, kNone, kDeadEnd, kUniqueWithZeros,
                                            std::string(81, '.'), kMany};
  std::string input;
  for (const auto& p : puzzles) input += p + "\n";
  const ToolRun run = RunTool("solve", input);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), puzzles.size());
  for (size_t i = 0; i < puzzles.size(); ++i) EXPECT_EQ(lines[i], ExpectedAnswer(puzzles[i])) << i;
  EXPECT_EQ(lines[0].substr(0, 7), "unique ");
  EXPECT_EQ(lines[1].substr(0, 5), "many ");
  EXPECT_EQ(lines[2], "none");
  EXPECT_EQ(lines[3], "none");
  EXPECT_EQ(lines[4], lines[0]);
}

TEST(QuorixPuzzleToolTest, SolveMarksBadLinesAndKeepsTheRestAligned) {
  const std::string input = kUnique + "\r\n" +          // CR LF accepted
                            std::string(80, '.') + "\n" +  // line 2: too short
                            kMany + "   \n" +           // trailing blanks accepted
                            "hello\n" +                 // line 4: not a puzzle
                            "\n" +                      // line 5: empty
                            kUnique + std::string(5000, ' ') + "\n" +        // long, but blank
                            kUnique + std::string(5000, ' ') + "7\n" +       // line 7: inner blanks
                            "\x1a\n" +                  // line 8: Ctrl-Z is a byte, not the end
                            kNone;                      // last line without newline
  const ToolRun run = RunTool("solve", input);
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], ExpectedAnswer(kUnique));
  EXPECT_EQ(lines[1], "error");
  EXPECT_EQ(lines[2], ExpectedAnswer(kMany));
  EXPECT_EQ(lines[3], "error");
  EXPECT_EQ(lines[4], "error");
  EXPECT_EQ(lines[5], lines[0]);
  EXPECT_EQ(lines[6], "error");
  EXPECT_EQ(lines[7], "error");
  EXPECT_EQ(lines[8], "none");
  const std::vector<std::string> errors = Lines(run.err);
  ASSERT_EQ(errors.size(), 5u) << run.err;
  EXPECT_NE(errors[0].find("line 2: expected 81 cells, found 80"), std::string::npos);
  EXPECT_NE(errors[1].find("line 4: invalid character 'h' at column 1"), std::string::npos);
  EXPECT_NE(errors[2].find("line 5: expected 81 cells, found 0"), std::string::npos);
  EXPECT_NE(errors[3].find("line 7: invalid character byte 0x20 at column 82"), std::string::npos) << errors[3];
  EXPECT_NE(errors[4].find("line 8: invalid character byte 0x1a at column 1"), std::string::npos) << errors[4];
}

// Many shells and scripts run the tool with SIGPIPE ignored: when the reader goes after
// the first answer, the first write that fails must end the run, long before the input
// does. How much input the tool took before it ended shows it.
void ExpectStopAtTheFirstFailedWrite(const char* command) {
  SCOPED_TRACE(command);
  constexpr int kLines = 200000;
  auto* oldHandler = std::signal(SIGPIPE, SIG_IGN);  // inherited by the tool, and ours to write
  int input[2], output[2], errors[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  ASSERT_EQ(pipe(errors), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
  for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  std::string tool = std::string(QUORIX_BIN_DIR) + "/quorix-puzzle";
  char* argv[] = {tool.data(), const_cast<char*>(command), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  close(errors[1]);

  // The reader: takes the tool's first answer and goes away.
  std::thread reader([fd = output[0]] {
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') {
    }
    close(fd);
  });
  const std::string line = kUnique + "\n";
  int written = 0;
  while (written < kLines && write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size()))
    ++written;
  close(input[1]);
  reader.join();
  int status = 0;
  waitpid(pid, &status, 0);
  std::string stderrText;
  char buffer[256];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) stderrText.append(buffer, n);
  close(errors[0]);
  std::signal(SIGPIPE, oldHandler);

  EXPECT_LT(written, kLines / 10) << "the tool read on after its output had failed";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitBadInput);
  EXPECT_EQ(stderrText, "quorix-puzzle: could not write the output\n");
}

TEST(QuorixPuzzleToolTest, LineCommandsStopAtTheFirstFailedWriteWithSigpipeIgnored) {
  for (const char* command : {"solve", "rate", "hint", "explain"}) ExpectStopAtTheFirstFailedWrite(command);
}

TEST(QuorixPuzzleToolTest, SolveOfNothingPrintsNothing) {
  const ToolRun run = RunTool("solve", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

// The tool returns to the new matrix before every line; the row order that freeing
// digits leaves behind would otherwise change which of many solutions comes first.
TEST(FreshPuzzleSolverTest, AnswersDoNotDependOnEarlierPuzzles) {
  auto tool = std::make_unique<FreshPuzzleSolver>();
  auto state = std::make_unique<PuzzleState>();
  RandomSource random;
  random.Seed(2024);
  for (int k = 0; k < 12; ++k) {
    state->GeneratePuzzle(k % 5, k % 3, random);
    std::string puzzle;
    for (int i = 0; i < 81; ++i) {
      // Every third puzzle loses givens so that it has many solutions.
      const bool drop = k % 3 == 0 && i % 4 == 0;
      puzzle += state->board.cellDigits[i] > 0 && !drop ? static_cast<char>('0' + state->board.cellDigits[i]) : '.';
    }
    int32_t digits[81];
    for (int i = 0; i < 81; ++i) digits[i] = puzzle[i] == '.' ? 0 : puzzle[i] - '0';
    int32_t solution[81] = {};
    const int count = tool->Answer(digits, solution);
    std::string answer = count == 0 ? "none" : count == 1 ? "unique " : "many ";
    if (count > 0) {
      for (int d : solution) answer += static_cast<char>('0' + d);
    }
    EXPECT_EQ(answer, ExpectedAnswer(puzzle)) << k;
  }
}

TEST(QuorixPuzzleToolTest, GenerateIsRepeatableAndMatchesTheGamesGenerateButton) {
  const ToolRun first = RunTool("generate --type central --difficulty hard --count 3 --seed 99");
  const ToolRun second = RunTool("generate --seed=99 --count=3 --difficulty=hard --type=central");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  const std::vector<std::string> lines = Lines(first.out);
  ASSERT_EQ(lines.size(), 3u);

  auto state = std::make_unique<PuzzleState>();
  RandomSource random;
  random.Seed(99);
  float flyIn[81][3];
  for (const std::string& line : lines) {
    // As "Generate" does: the puzzle, then its pieces' fly-in, then the recount.
    state->GeneratePuzzle(2, 2, random);
    DrawFlyInAngles(random, flyIn);
    state->SyncEngineAndSolve();
    std::string expected;
    for (int d : state->board.cellDigits) expected += d > 0 ? static_cast<char>('0' + d) : '.';
    EXPECT_EQ(line, expected);
    EXPECT_EQ(ExpectedAnswer(line).substr(0, 7), "unique ");
  }
}

TEST(QuorixPuzzleToolTest, GenerateCustomPrintsEmptyBoards) {
  const ToolRun run = RunTool("generate --type custom --count 2 --seed 1");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string(81, '.') + "\n" + std::string(81, '.') + "\n");
}

TEST(QuorixPuzzleToolTest, HelpAndUsageErrors) {
  const struct {
    const char* args;
    int status;
    bool usageOnStdout;
    bool usageOnStderr;
  } cases[] = {
      {"--help", 0, true, false},
      {"generate --help", 0, true, false},
      {"", 2, false, true},
      {"generate --type spiral", 2, false, true},
      {"generate --count", 2, false, true},
      {"generate --frobnicate 1", 2, false, true},
      {"generate --foo", 2, false, true},
      {"solve extra", 2, false, true},
      {"rate --help", 0, true, false},
      {"explain extra", 2, false, true},
      {"generate --rating medium", 2, false, true},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.out.find("usage: quorix-puzzle") != std::string::npos, c.usageOnStdout) << c.args;
    EXPECT_EQ(run.err.find("usage: quorix-puzzle") != std::string::npos, c.usageOnStderr) << c.args;
    if (c.status == 2) {
      EXPECT_EQ(run.out, "") << c.args;
    }
  }
}

// The manual page renders without a warning, carries the tool's version and names every
// command, option, type, difficulty, rating and technique that the tool knows.
TEST(QuorixPuzzleToolTest, VersionAndManualPageAgreeWithTheTool) {
  const ToolRun version = RunTool("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("quorix-puzzle ") + kQuorixVersion + "\n");

  const std::string page = std::string(QUORIX_SOURCE_DIR) + "/doc/quorix-puzzle.6";
  const std::string source = ReadFile(page);
  EXPECT_NE(source.find(std::string(".TH QUORIX\\-PUZZLE 6 ")), std::string::npos);
  EXPECT_NE(source.find(std::string("\"Quorix ") + kQuorixVersion + "\""), std::string::npos);
  // No hyphenation and long lines, so that every word stays whole in the text.
  const ToolRun manual = RunCommand("groff -ww -man -Tutf8 -P-cbou -rHY=0 -rLL=300n " + page);
  EXPECT_EQ(manual.status, 0);
  EXPECT_EQ(manual.err, "");
  for (const char* word : {"--type", "--difficulty", "--count", "--seed", "--help", "--version", "asymmetric",
                           "rotational", "central", "vertical", "horizontal", "custom", "easy", "normal", "hard",
                           "EXIT STATUS", "rate", "hint", "explain", "--rating", "moderate", "fiendish", "stuck",
                           "solved"}) {
    EXPECT_NE(manual.out.find(word), std::string::npos) << word;
  }
  for (int t = 0; t < kTechniqueCount; ++t) {
    const std::string name = TechniqueName(static_cast<Technique>(t));
    EXPECT_NE(manual.out.find("\n       " + name), std::string::npos) << name << " is not described";
  }
}

// The puzzles of every seed are fixed for good: players share seeds, and a generator made
// faster must still build the very same puzzles. The fixtures hold the tool's output from
// before any speed-up: whole outputs for a few seeds (tests/cli/data/generate_outputs.txt:
// each command line followed by its puzzles) and, for more seeds and puzzles, the 64-bit
// FNV-1a hash of the output (generate_hashes.txt: hash, then the command line). Every
// puzzle of an output starts from the matrix the one before left, so the longer runs also
// hold the row order that generation leaves behind.
uint64_t Fnv1a(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

std::string FixturePath(const char* name) {
  return std::string(QUORIX_SOURCE_DIR) + "/tests/cli/data/" + name;
}

class RecordedGenerateTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The fixture's command lines for this test's type, with what each printed then.
  struct Recorded {
    std::string args;
    std::string expected;  // the output, or its hash in hex
  };

  bool ForThisType(const std::string& args) const {
    return args.find(std::string("--type ") + GetParam() + " ") != std::string::npos;
  }

  std::vector<Recorded> WholeOutputs() const {
    std::vector<Recorded> recorded;
    for (const std::string& line : Lines(ReadFile(FixturePath("generate_outputs.txt")))) {
      if (line.compare(0, 9, "generate ") == 0) {
        recorded.push_back({line, ""});
      } else if (!recorded.empty()) {
        recorded.back().expected += line + "\n";
      }
    }
    recorded.erase(std::remove_if(recorded.begin(), recorded.end(),
                                  [this](const Recorded& r) { return !ForThisType(r.args); }),
                   recorded.end());
    return recorded;
  }

  std::vector<Recorded> Hashes() const {
    std::vector<Recorded> recorded;
    for (const std::string& line : Lines(ReadFile(FixturePath("generate_hashes.txt")))) {
      const size_t space = line.find(' ');
      if (space != std::string::npos && ForThisType(line.substr(space + 1))) {
        recorded.push_back({line.substr(space + 1), line.substr(0, space)});
      }
    }
    return recorded;
  }
};

TEST_P(RecordedGenerateTest, PrintsTheRecordedPuzzles) {
  const std::vector<Recorded> recorded = WholeOutputs();
  ASSERT_EQ(recorded.size(), 18u) << "three difficulties, six seeds";
  for (const Recorded& r : recorded) {
    const ToolRun run = RunTool(r.args);
    EXPECT_EQ(run.status, 0) << r.args << ": " << run.err;
    EXPECT_EQ(run.out, r.expected) << r.args;
  }
}

TEST_P(RecordedGenerateTest, HashesToTheRecordedOutput) {
  const std::vector<Recorded> recorded = Hashes();
  ASSERT_EQ(recorded.size(), 30u) << "three difficulties, ten seeds";
  for (const Recorded& r : recorded) {
    const ToolRun run = RunTool(r.args);
    EXPECT_EQ(run.status, 0) << r.args << ": " << run.err;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(run.out)));
    EXPECT_EQ(hex, r.expected) << r.args;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, RecordedGenerateTest,
                         ::testing::Values("asymmetric", "rotational", "central", "vertical",
                                           "horizontal", "custom"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
