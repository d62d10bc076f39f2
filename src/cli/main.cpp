#include <cstdio>
#include <ctime>

#include "cli/command_line.h"
#include "cli/puzzle_commands.h"
#include "quorix_version.h"

int main(int argc, char** argv) {
  GenerateOptions options;
  char message[160];
  const CliCommand command =
      ParseCommandLine(argc, argv, static_cast<uint32_t>(std::time(nullptr)), &options, message,
                       sizeof message);
  switch (command) {
    case CliCommand::kHelp:
      std::fputs(UsageText(), stdout);
      return kExitOk;
    case CliCommand::kVersion:
      std::printf("quorix-puzzle %s\n", kQuorixVersion);
      return kExitOk;
    case CliCommand::kGenerate:
      return RunGenerate(options, stdout);
    case CliCommand::kSolve:
      return RunSolve(stdin, stdout, stderr);
    case CliCommand::kUsageError:
      break;
  }
  std::fprintf(stderr, "quorix-puzzle: %s\n%s", message, UsageText());
  return kExitUsage;
}
