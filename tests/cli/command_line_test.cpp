/*
 * Checks the text that reaches the puzzle tool: puzzle lines on its input and the arguments it is
 * started with. A line becomes 81 digits, with 0 for an empty cell, or a message that names the
 * length or the first bad character. Long lines take another path, through ReadInputLine and
 * ParseInputLine, and must give the same kind of answer. Arguments go through the Parse helper to
 * ParseCommandLine, which returns a command and fills either the options or a message. The cases
 * are tables, so a new rule is mostly a new row.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/puzzle_line.h"

namespace {

// Dots and zeros both mean an empty cell, and they can be mixed with digits. Blanks, tabs and line
// ends are accepted after the 81 cells and not counted.
TEST(PuzzleLineTest, AcceptsPuzzleLines) {
  const std::string dots(81, '.');
  const struct {
    const char* what;
    std::string line;
    int cell0;
    int cell80;
  } cases[] = {
      {"dots", dots, 0, 0},
      {"zeros and digits", "9" + std::string(79, '0') + "1", 9, 1},
      {"trailing newline", dots + "\n", 0, 0},
      {"trailing CR LF", "5" + std::string(80, '.') + "\r\n", 5, 0},
      {"trailing blanks and tabs", dots + " \t  ", 0, 0},
  };
  for (const auto& c : cases) {
    int32_t digits[81];
    // The filler lies outside 0 to 9, so a cell that the parser leaves unwritten fails the range
    // check below.
    std::fill(digits, digits + 81, -7);
    char message[kLineMessageSize];
    ASSERT_TRUE(ParsePuzzleLine(c.line.data(), c.line.size(), digits, message)) << c.what;
    EXPECT_EQ(digits[0], c.cell0) << c.what;
    EXPECT_EQ(digits[80], c.cell80) << c.what;
    for (int d : digits) EXPECT_TRUE(d >= 0 && d <= 9) << c.what;
  }
}

// Columns count from 1. A bad character is reported before a wrong length: 90 cells and an x give
// column 91, not a count. Blanks are forgiven at the end of a line only, so with "  x" after 81
// cells the first of the two blanks is the culprit, at column 82.
TEST(PuzzleLineTest, RefusesOtherLinesWithAReason) {
  const std::string dots(81, '.');
  const struct {
    const char* what;
    std::string line;
    const char* reason;
  } cases[] = {
      {"empty", "", "expected 81 cells, found 0"},
      {"only blanks", "   \r\n", "expected 81 cells, found 0"},
      {"short", std::string(80, '.'), "expected 81 cells, found 80"},
      {"long", dots + "1", "expected 81 cells, found 82"},
      {"letter", std::string(40, '.') + "x" + std::string(40, '.'), "'x' at column 41"},
      {"leading blank", " " + std::string(80, '.'), "byte 0x20 at column 1"},
      {"inner blank", std::string(10, '.') + " " + std::string(70, '.'), "at column 11"},
      {"NUL byte", std::string(5, '.') + std::string(1, '\0') + std::string(75, '.'),
       "byte 0x00 at column 6"},
      {"comma separated", "1,2,3", "',' at column 2"},
      {"a NUL after 81 cells", dots + std::string(1, '\0'), "byte 0x00 at column 82"},
      {"an x after 81 cells and blanks", dots + "  x", "byte 0x20 at column 82"},
      {"an x after 90 cells", std::string(90, '.') + "x", "'x' at column 91"},
  };
  for (const auto& c : cases) {
    int32_t digits[81];
    char message[kLineMessageSize];
    EXPECT_FALSE(ParsePuzzleLine(c.line.data(), c.line.size(), digits, message)) << c.what;
    // Looks for the reason anywhere in the message, so the wording around it is free to change.
    EXPECT_NE(std::strstr(message, c.reason), nullptr) << c.what << ": " << message;
  }
}

// Lines read from a stream, also those too long to keep whole: the first character that
// is no cell is named wherever it lies.
TEST(PuzzleLineTest, LongLinesNameTheirFirstBadCharacter) {
  // The reader has to keep count past the part it stores: 5000 cells are reported as 5000, and an
  // x after 549 dots as column 550. Blanks after the puzzle stay harmless until something follows
  // them. Then the first blank is named, at column 82, although the 7 comes 5000 characters later.
  const std::string dots(81, '.');
  const struct {
    const char* what;
    std::string line;
    const char* reason;  // null when the line is a puzzle
  } cases[] = {
      {"a puzzle with long trailing blanks", dots + std::string(600, ' '), nullptr},
      {"long, only cells", std::string(5000, '.'), "expected 81 cells, found 5000"},
      {"an x beyond what is kept", std::string(549, '.') + "x" + dots, "'x' at column 550"},
      {"blanks inside a long line", dots + std::string(5000, ' ') + "7", "byte 0x20 at column 82"},
      {"a NUL in a long line", std::string(700, '0') + std::string(1, '\0'), "byte 0x00 at column 701"},
  };
  for (const auto& c : cases) {
    std::string text = c.line + "\n";
    // A temporary file rather than a memory stream, which the Windows runtime lacks.
    FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), in), text.size());
    std::rewind(in);
    auto line = std::make_unique<InputLine>();
    ASSERT_TRUE(ReadInputLine(in, line.get())) << c.what;
    // The stream is closed before the line is parsed, so all that the message needs must already
    // be in `line`.
    std::fclose(in);
    int32_t digits[81];
    char message[kLineMessageSize];
    EXPECT_EQ(ParseInputLine(*line, digits, message), c.reason == nullptr) << c.what << ": " << message;
    if (c.reason) {
      EXPECT_NE(std::strstr(message, c.reason), nullptr) << c.what << ": " << message;
    }
  }
}

// Adds the program name that a real argument list starts with, and passes 1234 as the seed to use
// when none is given.
CliCommand Parse(const std::vector<const char*>& args, GenerateOptions* options,
                 std::string* message = nullptr) {
  std::vector<const char*> argv = {"quorix-puzzle"};
  argv.insert(argv.end(), args.begin(), args.end());
  char text[160];
  const CliCommand command = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), 1234u,
                                              options, text, sizeof text);
  // `text` has no initial value, so ParseCommandLine has to end it properly even when it has
  // nothing to report.
  if (message) *message = text;
  return command;
}

// Rows that leave an option out show its default: type 0, difficulty 1, count 1 and the seed 1234
// from Parse. A value can follow as the next argument or after an equals sign. When an option is
// repeated the last one wins, so central followed by vertical gives type 3. A count of 0 and the
// largest 32-bit seed are both valid.
TEST(CommandLineTest, ReadsGenerateOptions) {
  const struct {
    std::vector<const char*> args;
    int type, difficulty;
    long long count;
    uint32_t seed;
    int rating = -1;  // a PuzzleRating, or -1 for every puzzle
  } cases[] = {
      {{"generate"}, 0, 1, 1, 1234u},
      {{"generate", "--type", "rotational"}, 1, 1, 1, 1234u},
      {{"generate", "--type=custom", "--difficulty=easy"}, 5, 0, 1, 1234u},
      {{"generate", "--difficulty", "hard", "--count", "7", "--seed", "0"}, 0, 2, 7, 0u},
      {{"generate", "--seed", "4294967295", "--type", "horizontal", "--count", "0"}, 4, 1, 0,
       4294967295u},
      {{"generate", "--type", "central", "--type", "vertical"}, 3, 1, 1, 1234u},
      {{"generate", "--rating", "easy"}, 0, 1, 1, 1234u, static_cast<int>(PuzzleRating::kEasy)},
      {{"generate", "--rating=moderate", "--count=3"}, 0, 1, 3, 1234u, static_cast<int>(PuzzleRating::kModerate)},
      {{"generate", "--difficulty", "hard", "--rating", "hard"}, 0, 2, 1, 1234u,
       static_cast<int>(PuzzleRating::kHard)},
      {{"generate", "--rating", "easy", "--rating", "fiendish"}, 0, 1, 1, 1234u,
       static_cast<int>(PuzzleRating::kFiendish)},
      {{"generate", "--rating=extreme"}, 0, 1, 1, 1234u, static_cast<int>(PuzzleRating::kExtreme)},
  };
  for (const auto& c : cases) {
    // New options for each row, so that a value set by one row can't hide a missing default in the
    // next.
    GenerateOptions options;
    ASSERT_EQ(Parse(c.args, &options), CliCommand::kGenerate) << c.args.size();
    EXPECT_EQ(options.symmetryType, c.type);
    EXPECT_EQ(options.difficulty, c.difficulty);
    EXPECT_EQ(options.count, c.count);
    EXPECT_EQ(options.seed, c.seed);
    // A rating is optional, and `byRating` says whether one was asked for. Without it the value in
    // `rating` is not looked at.
    EXPECT_EQ(options.byRating, c.rating >= 0);
    if (c.rating >= 0) {
      EXPECT_EQ(static_cast<int>(options.rating), c.rating);
    }
  }
}

// Of help and version, the one that comes first decides. Words are compared with their case, so
// "Rate", "Easy" and "Hard" are unknown. An option at the end of the line has a missing value,
// while "--rating=" has an empty one, which is refused as an unknown rating. Numbers must be plain
// digits: "-1", "12x" and "+5" fail, as does 4294967296, one more than a 32-bit seed can hold.
TEST(CommandLineTest, TellsCommandsHelpAndUsageErrorsApart) {
  const struct {
    std::vector<const char*> args;
    CliCommand command;
    const char* message;  // part of the message for usage errors
  } cases[] = {
      {{"solve"}, CliCommand::kSolve, ""},
      {{"rate"}, CliCommand::kRate, ""},
      {{"hint"}, CliCommand::kHint, ""},
      {{"explain"}, CliCommand::kExplain, ""},
      {{"rate", "--help"}, CliCommand::kHelp, ""},
      {{"rate", "--rating", "easy"}, CliCommand::kUsageError, "rate takes no options: --rating"},
      {{"hint", "x"}, CliCommand::kUsageError, "hint takes no options: x"},
      {{"explain", "--count=1"}, CliCommand::kUsageError, "explain takes no options: --count=1"},
      {{"Rate"}, CliCommand::kUsageError, "unknown command: Rate"},
      {{"generate", "--rating", "none"}, CliCommand::kUsageError, "unknown rating: none"},
      {{"generate", "--rating", "many"}, CliCommand::kUsageError, "unknown rating: many"},
      {{"generate", "--rating=Easy"}, CliCommand::kUsageError, "unknown rating: Easy"},
      {{"generate", "--rating"}, CliCommand::kUsageError, "missing value for: --rating"},
      {{"generate", "--rating="}, CliCommand::kUsageError, "unknown rating: "},
      {{"--help"}, CliCommand::kHelp, ""},
      {{"generate", "--count", "3", "--help"}, CliCommand::kHelp, ""},
      {{}, CliCommand::kUsageError, "missing command: generate, solve, rate, hint or explain"},
      {{"play"}, CliCommand::kUsageError, "unknown command: play"},
      {{"solve", "--fast"}, CliCommand::kUsageError, "solve takes no options"},
      {{"--version"}, CliCommand::kVersion, ""},
      {{"generate", "--version", "--help"}, CliCommand::kVersion, ""},
      {{"solve", "-h", "--version"}, CliCommand::kHelp, ""},
      {{"generate", "--size", "9"}, CliCommand::kUsageError, "unknown option: --size"},
      {{"generate", "--foo"}, CliCommand::kUsageError, "unknown option: --foo"},
      {{"generate", "--count", "2", "--foo=1"}, CliCommand::kUsageError, "unknown option: --foo"},
      {{"generate", "--seed="}, CliCommand::kUsageError, "seed must be"},
      {{"generate", "--type", "diagonal"}, CliCommand::kUsageError, "unknown type: diagonal"},
      {{"generate", "--difficulty", "Hard"}, CliCommand::kUsageError, "unknown difficulty"},
      {{"generate", "--count"}, CliCommand::kUsageError, "missing value for: --count"},
      {{"generate", "--count", "-1"}, CliCommand::kUsageError, "count must be"},
      {{"generate", "--count", "12x"}, CliCommand::kUsageError, "count must be"},
      {{"generate", "--count", "1000000001"}, CliCommand::kUsageError, "count must be"},
      {{"generate", "--seed", "4294967296"}, CliCommand::kUsageError, "seed must be"},
      {{"generate", "--seed", "+5"}, CliCommand::kUsageError, "seed must be"},
      {{"generate", "central"}, CliCommand::kUsageError, "unexpected argument: central"},
  };
  for (const auto& c : cases) {
    GenerateOptions options;
    std::string message;
    EXPECT_EQ(Parse(c.args, &options, &message), c.command) << message;
    // An empty expected text is found in every string, so rows that are not usage errors check the
    // command alone.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

}  // namespace
