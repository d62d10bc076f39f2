/*
 * Turns the program's arguments into one command and, for generate, its options. ParseCommandLine
 * looks for help and version requests first, then for the commands that only read puzzle lines,
 * and last for generate, whose options go through a table pairing each name with a reader
 * function. A reader stores its value in the options or returns a complaint, which Fail writes
 * into the caller's message buffer. Nothing is printed here, and options read before an error stay
 * set.
 */
#include "cli/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The position of a name is the number stored in symmetryType, so "central" gives 2. Reordering
// changes what the names mean, and ReadType passes the length by hand.
const char* const kTypeNames[] = {"asymmetric", "rotational", "central",
                                  "vertical",   "horizontal", "custom"};
// Positions are stored as the difficulty, from 0 for "easy" to 2 for "hard".
const char* const kDifficultyNames[] = {"easy", "normal", "hard"};

// The ratings a generated puzzle can be kept for; a generated puzzle always has one solution.
constexpr PuzzleRating kKeptRatings[] = {PuzzleRating::kEasy, PuzzleRating::kModerate, PuzzleRating::kHard,
                                         PuzzleRating::kExtreme, PuzzleRating::kFiendish};

// The commands that read puzzle lines and take no options.
struct LineCommand {
  const char* name;
  CliCommand command;
};
constexpr LineCommand kLineCommands[] = {{"solve", CliCommand::kSolve},
                                         {"rate", CliCommand::kRate},
                                         {"hint", CliCommand::kHint},
                                         {"explain", CliCommand::kExplain}};

// Matches whole names, case included, and returns the position or -1. The count must not exceed
// the array's length.
int FindName(const char* value, const char* const names[], int count) {
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(value, names[i]) == 0) return i;
  }
  return -1;
}

// Parses a whole decimal number in [0, max]; no sign, no trailing characters.
bool ParseUnsigned(const char* text, unsigned long long max, unsigned long long* value) {
  // strtoull alone would skip leading blanks and take a sign, wrapping "-1" to a huge number;
  // asking for a digit first rules out both, and the empty text too.
  if (text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so an older error would
  // otherwise look like a bad number.
  errno = 0;
  const unsigned long long v = std::strtoull(text, &end, 10);
  // "12x" stops at the x and is refused, while "007" passes as 7.
  if (errno != 0 || *end != '\0' || v > max) return false;
  *value = v;
  return true;
}

// Each reader takes an option's value into `options`; on a bad value it returns what is
// wrong, else null.
const char* ReadType(const char* value, GenerateOptions* options) {
  const int type = FindName(value, kTypeNames, 6);
  if (type < 0) return "unknown type";
  options->symmetryType = type;
  return nullptr;
}

const char* ReadDifficulty(const char* value, GenerateOptions* options) {
  const int difficulty = FindName(value, kDifficultyNames, 3);
  if (difficulty < 0) return "unknown difficulty";
  options->difficulty = difficulty;
  return nullptr;
}

const char* ReadCount(const char* value, GenerateOptions* options) {
  unsigned long long number = 0;
  // The bound stands both in the call and in the message, so change them together. Zero is
  // accepted.
  if (!ParseUnsigned(value, 1000000000ull, &number)) return "count must be a number from 0 to 1000000000";
  options->count = static_cast<long long>(number);
  return nullptr;
}

const char* ReadSeed(const char* value, GenerateOptions* options) {
  unsigned long long number = 0;
  if (!ParseUnsigned(value, 4294967295ull, &number)) return "seed must be a number from 0 to 4294967295";
  // The bound above is the largest 32-bit value, so this cast loses nothing.
  options->seed = static_cast<uint32_t>(number);
  return nullptr;
}

const char* ReadRating(const char* value, GenerateOptions* options) {
  for (PuzzleRating rating : kKeptRatings) {
    if (std::strcmp(value, RatingName(rating)) == 0) {
      // Marks that a rating was asked for; an unknown name leaves both fields as they were.
      options->byRating = true;
      options->rating = rating;
      return nullptr;
    }
  }
  return "unknown rating";
}

struct GenerateOption {
  const char* name;
  const char* (*read)(const char* value, GenerateOptions* options);
};
// A new option needs a reader and a row here, and its own mention in UsageText. An option given
// twice is read twice, so the later value wins.
constexpr GenerateOption kGenerateOptions[] = {
    {"--type", ReadType}, {"--difficulty", ReadDifficulty}, {"--count", ReadCount}, {"--seed", ReadSeed},
    {"--rating", ReadRating}};

const GenerateOption* FindOption(const char* name) {
  for (const GenerateOption& option : kGenerateOptions) {
    if (std::strcmp(name, option.name) == 0) return &option;
  }
  return nullptr;
}

// The name of "--name=value" or "--name" into `name`, and the value after '=' or null.
void SplitOption(const char* arg, char* name, size_t nameSize, const char** value) {
  // Splits at the first '=', so "--type=a=b" has the value "a=b". "--count=" yields an empty value
  // rather than null, which keeps the parser from taking the next argument instead.
  const char* equals = std::strchr(arg, '=');
  const int length = equals ? static_cast<int>(equals - arg) : static_cast<int>(std::strlen(arg));
  // Cuts a name that does not fit and still ends it with a zero. The caller's 32 bytes exceed
  // every option name, so a cut name matches none of them.
  std::snprintf(name, nameSize, "%.*s", length, arg);
  *value = equals ? equals + 1 : nullptr;
}

bool IsHelp(const char* arg) {
  return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

bool IsVersion(const char* arg) { return std::strcmp(arg, "--version") == 0; }

// Returns the usage error itself, so a caller can report and leave in one statement. Text too long
// for the buffer is cut.
CliCommand Fail(char* message, size_t size, const char* what, const char* arg) {
  std::snprintf(message, size, "%s: %s", what, arg);
  return CliCommand::kUsageError;
}

}  // namespace

CliCommand ParseCommandLine(int argc, const char* const argv[], uint32_t defaultSeed,
                            GenerateOptions* options, char* message, size_t messageSize) {
  // Needs a buffer of at least one byte; the message stays empty unless Fail fills it.
  message[0] = '\0';
  *options = GenerateOptions();
  // Set before any option is read, so that --seed can replace it.
  options->seed = defaultSeed;
  if (argc < 2) return Fail(message, messageSize, "missing command", "generate, solve, rate, hint or explain");
  // Runs over all arguments before anything is judged, so "solve --help" gives help rather than a
  // complaint about options, and so does an unknown command followed by "-h".
  for (int i = 1; i < argc; ++i) {
    if (IsHelp(argv[i])) return CliCommand::kHelp;
    if (IsVersion(argv[i])) return CliCommand::kVersion;
  }
  const char* command = argv[1];
  for (const LineCommand& lineCommand : kLineCommands) {
    if (std::strcmp(command, lineCommand.name) != 0) continue;
    if (argc > 2) {
      // The longest text, "explain takes no options", is 24 characters; a command name of more
      // than 14 would be cut.
      char what[32];
      std::snprintf(what, sizeof what, "%s takes no options", command);
      return Fail(message, messageSize, what, argv[2]);
    }
    return lineCommand.command;
  }
  if (std::strcmp(command, "generate") != 0) {
    return Fail(message, messageSize, "unknown command", command);
  }
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    char name[32];
    const char* value = nullptr;
    if (std::strncmp(arg, "--", 2) != 0) return Fail(message, messageSize, "unexpected argument", arg);
    SplitOption(arg, name, sizeof name, &value);
    const GenerateOption* option = FindOption(name);
    if (!option) return Fail(message, messageSize, "unknown option", name);
    if (!value) {
      if (i + 1 >= argc) return Fail(message, messageSize, "missing value for", arg);
      // Takes the next argument whatever it looks like and steps past it: in "--count --seed" the
      // text "--seed" becomes the count and ReadCount refuses it.
      value = argv[++i];
    }
    // The reader's complaint is joined with the offending value, as in "unknown type: round".
    if (const char* wrong = option->read(value, options)) return Fail(message, messageSize, wrong, value);
  }
  return CliCommand::kGenerate;
}

// Returns a string literal, which the caller must not free. Names and bounds are written out by
// hand, not built from the tables above, so a new type, rating or command has to be added in both
// places.
const char* UsageText() {
  return "usage: quorix-puzzle generate [--type asymmetric|rotational|central|vertical|horizontal|custom]\n"
         "                              [--difficulty easy|normal|hard] [--count N] [--seed S]\n"
         "                              [--rating easy|moderate|hard|extreme|fiendish]\n"
         "       quorix-puzzle solve|rate|hint|explain < puzzles.txt\n"
         "       quorix-puzzle --help | --version\n"
         "\n"
         "generate  prints N puzzles (default 1), one per line: 81 cells, digits for givens,\n"
         "          '.' for empty cells. Defaults: asymmetric, normal, seed from the time.\n"
         "          The same seed gives the same puzzles. With --rating, only the puzzles\n"
         "          of that rating are printed (and counted).\n"
         "solve     reads one puzzle per line (81 cells, 1-9 for a digit, '.' or '0' for an\n"
         "          empty cell) and prints for each: none, unique <81 digits> or\n"
         "          many <81 digits> (the first solution found), or error for a line that\n"
         "          is not a puzzle (with a message on standard error).\n"
         "rate      reads puzzles as solve does and prints for each its rating, the hardest\n"
         "          technique it needs and the number of steps (moderate pointing 47),\n"
         "          fiendish stuck <steps> when no technique takes it further, none or many\n"
         "          for a board without a unique solution, or error.\n"
         "hint      prints for each board its next step, e.g.\n"
         "          hidden-single place r1c5=3 by r1c5 or\n"
         "          pointing remove 4 from r1c7 r1c8 by r2c1 r3c2,\n"
         "          stuck when no technique applies, solved for a full board.\n"
         "explain   prints each puzzle's steps, one per line, then its rating as rate does.\n"
         "\n"
         "exit status: 0 success, 1 a bad input line, failed output or a --rating that\n"
         "             never came, 2 bad usage\n";
}
