#include <cstdio>
#include <cstring>
#include <string>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "app/puzzle_app.h"
#include "io/history_file.h"
#include "io/player_file_folders.h"
#include "platform/platform.h"
#include "quorix_version.h"

namespace {

constexpr const char kUsage[] =
    "usage: quorix [--help | --version | --history]\n"
    "\n"
    "Starts Quorix, the 3-D number-placement puzzle, in a window of its own; the game is\n"
    "played with the mouse or the keys and comes back to the board that was left.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "  --history  print the history of finished games as CSV and exit\n"
    "\n"
    "Keys:\n"
    "  arrows                  select a cell; the first press selects the centre one\n"
    "                          (the keypad's too, without Num Lock)\n"
    "  1 to 9                  enter that digit into the selected cell\n"
    "  Ctrl or Shift + 1 to 9  pencil that digit in or out\n"
    "                          (Ctrl alone where the main row types digits with Shift,\n"
    "                          as on French keyboards: there Shift + 1 to 9 enters)\n"
    "  0, Delete, Backspace    empty the selected cell (its pencil marks stay)\n"
    "  Ctrl+Z                  undo\n"
    "  Ctrl+Y, Ctrl+Shift+Z    redo\n"
    "  Escape                  close the open page or digit pad\n"
    "  Ctrl+N                  New Puzzle\n"
    "  Ctrl+S                  Save Puzzle\n"
    "  Ctrl+O                  Load Puzzle\n"
    "  Ctrl+P                  Print puzzle\n"
    "  Ctrl+E                  Export\n"
    "  F1                      Instructions\n"
    "  Ctrl+Q                  Quit\n";

enum class Request { Play, Help, Version, History, Wrong };

Request ReadRequest(const char* arg) {
  if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) return Request::Help;
  if (std::strcmp(arg, "--version") == 0) return Request::Version;
  if (std::strcmp(arg, "--history") == 0) return Request::History;
  return Request::Wrong;
}

// What the command line asks for: nothing is play, one known option its answer; anything
// else is wrong, and `wrong` names the argument at fault.
Request ReadCommandLine(int argc, char** argv, const char** wrong) {
  if (argc < 2) return Request::Play;
  Request request = ReadRequest(argv[1]);
  *wrong = request == Request::Wrong ? argv[1] : argv[2];
  return argc > 2 ? Request::Wrong : request;
}

// Prints the history file of this game's folders as CSV, only the header when there is
// none; 1, with the reason on stderr, when the file cannot be read or stdout not written.
int PrintHistory() {
  const PlayerFileFolders folders = FindPlayerFileFolders(PlatformProgramDirectory(), PlatformDataDirectory());
  const HistoryReading reading = ReadHistoryFile(folders.history);
  if (reading.problem != HistoryProblem::kNone) {
    std::fprintf(stderr, "quorix: the history file %s%s cannot be read: %s", folders.history, kHistoryFileName,
                 HistoryProblemText(reading.problem));
    if (reading.problemLine > 0) std::fprintf(stderr, " (line %zu)", reading.problemLine);
    std::fputs("; it is left as it is\n", stderr);
    return 1;
  }
  const std::string csv = FormatHistoryCsv(reading);
#ifdef _WIN32
  // Text mode would end every line in CR LF: the history prints the same bytes on both systems.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
    std::fputs("quorix: the history could not be written to the standard output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

// Answers --help, --version and --history without a window or the single-instance lock; plays otherwise.
int main(int argc, char** argv) {
  const char* wrong = nullptr;
  switch (ReadCommandLine(argc, argv, &wrong)) {
    case Request::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case Request::Version:
      std::printf("quorix %s\n", kQuorixVersion);
      return 0;
    case Request::History:
      return PrintHistory();
    case Request::Wrong:
      std::fprintf(stderr, "quorix: unexpected argument: %s\n%s", wrong, kUsage);
      return 2;
    case Request::Play:
      break;
  }
  CPuzzleApp app;
  if (!app.InitInstance()) return 1;
  app.Run();
  return 0;
}
