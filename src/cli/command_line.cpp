#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kTypeNames[] = {"asymmetric", "rotational", "central",
                                  "vertical",   "horizontal", "custom"};
const char* const kDifficultyNames[] = {"easy", "normal", "hard"};

int FindName(const char* value, const char* const names[], int count) {
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(value, names[i]) == 0) return i;
  }
  return -1;
}

// Parses a whole decimal number in [0, max]; no sign, no trailing characters.
bool ParseUnsigned(const char* text, unsigned long long max, unsigned long long* value) {
  if (text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0' || v > max) return false;
  *value = v;
  return true;
}

// Splits "--name=value" or "--name value" into the option's name and value.
bool TakeOption(int argc, const char* const argv[], int* i, char* name, size_t nameSize,
                const char** value) {
  const char* arg = argv[*i];
  const char* equals = std::strchr(arg, '=');
  if (equals != nullptr) {
    std::snprintf(name, nameSize, "%.*s", static_cast<int>(equals - arg), arg);
    *value = equals + 1;
    return true;
  }
  std::snprintf(name, nameSize, "%s", arg);
  if (*i + 1 >= argc) return false;
  *value = argv[++*i];
  return true;
}

bool IsHelp(const char* arg) {
  return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

CliCommand Fail(char* message, size_t size, const char* what, const char* arg) {
  std::snprintf(message, size, "%s: %s", what, arg);
  return CliCommand::kUsageError;
}

}  // namespace

CliCommand ParseCommandLine(int argc, const char* const argv[], uint32_t defaultSeed,
                            GenerateOptions* options, char* message, size_t messageSize) {
  message[0] = '\0';
  *options = GenerateOptions();
  options->seed = defaultSeed;
  if (argc < 2) return Fail(message, messageSize, "missing command", "generate or solve");
  for (int i = 1; i < argc; ++i) {
    if (IsHelp(argv[i])) return CliCommand::kHelp;
  }
  const char* command = argv[1];
  if (std::strcmp(command, "solve") == 0) {
    if (argc > 2) return Fail(message, messageSize, "solve takes no options", argv[2]);
    return CliCommand::kSolve;
  }
  if (std::strcmp(command, "generate") != 0) {
    return Fail(message, messageSize, "unknown command", command);
  }
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    char name[32];
    const char* value = nullptr;
    if (std::strncmp(arg, "--", 2) != 0) return Fail(message, messageSize, "unexpected argument", arg);
    if (!TakeOption(argc, argv, &i, name, sizeof name, &value)) {
      return Fail(message, messageSize, "missing value for", arg);
    }
    unsigned long long number = 0;
    if (std::strcmp(name, "--type") == 0) {
      const int type = FindName(value, kTypeNames, 6);
      if (type < 0) return Fail(message, messageSize, "unknown type", value);
      options->symmetryType = type;
    } else if (std::strcmp(name, "--difficulty") == 0) {
      const int difficulty = FindName(value, kDifficultyNames, 3);
      if (difficulty < 0) return Fail(message, messageSize, "unknown difficulty", value);
      options->difficulty = difficulty;
    } else if (std::strcmp(name, "--count") == 0) {
      if (!ParseUnsigned(value, 1000000000ull, &number)) {
        return Fail(message, messageSize, "count must be a number from 0 to 1000000000", value);
      }
      options->count = static_cast<long long>(number);
    } else if (std::strcmp(name, "--seed") == 0) {
      if (!ParseUnsigned(value, 4294967295ull, &number)) {
        return Fail(message, messageSize, "seed must be a number from 0 to 4294967295", value);
      }
      options->seed = static_cast<uint32_t>(number);
    } else {
      return Fail(message, messageSize, "unknown option", name);
    }
  }
  return CliCommand::kGenerate;
}

const char* UsageText() {
  return "usage: quorix-puzzle generate [--type asymmetric|rotational|central|vertical|horizontal|custom]\n"
         "                              [--difficulty easy|normal|hard] [--count N] [--seed S]\n"
         "       quorix-puzzle solve < puzzles.txt\n"
         "       quorix-puzzle --help\n"
         "\n"
         "generate  prints N puzzles (default 1), one per line: 81 cells, digits for givens,\n"
         "          '.' for empty cells. Defaults: asymmetric, normal, seed from the time.\n"
         "          The same seed gives the same puzzles.\n"
         "solve     reads one puzzle per line (81 cells, 1-9 for a digit, '.' or '0' for an\n"
         "          empty cell) and prints for each: none, unique <81 digits> or\n"
         "          many <81 digits> (the first solution found), or error for a line that\n"
         "          is not a puzzle (with a message on standard error).\n"
         "\n"
         "exit status: 0 success, 1 a bad input line or failed output, 2 bad usage\n";
}
