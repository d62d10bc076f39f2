#include <cstdio>
#include <ctime>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/command_line.h"
#include "cli/logic_commands.h"
#include "cli/puzzle_commands.h"
#include "quorix_version.h"

namespace {

// Windows opens the standard streams in text mode, where a Ctrl-Z byte ends the input and
// every newline written becomes CR LF. The tool reads and writes bytes, as on Linux: a
// Ctrl-Z line is a bad line like any other, CR before LF is taken as a blank, and the
// answers and the messages are the same bytes on both systems.
void UseBinaryStandardStreams() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  UseBinaryStandardStreams();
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
    case CliCommand::kRate:
      return RunRate(stdin, stdout, stderr);
    case CliCommand::kHint:
      return RunHint(stdin, stdout, stderr);
    case CliCommand::kExplain:
      return RunExplain(stdin, stdout, stderr);
    case CliCommand::kUsageError:
      break;
  }
  std::fprintf(stderr, "quorix-puzzle: %s\n%s", message, UsageText());
  return kExitUsage;
}
