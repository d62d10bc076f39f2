// What quorix-puzzle prints for a fixed set of boards is fixed for good: a faster or
// restructured engine must answer every command as it did. data/command_outputs.txt holds,
// for each command, a line "$ ARGS" (with "< FILE" when the tool read that file of
// tests/cli/data), then its standard output as it printed it, its standard error's lines
// after "#stderr ", and "#status N". The boards (data/recorded_boards.txt): the first
// puzzle of seed 0 of every type and difficulty, puzzles of the extreme and hard ratings,
// a board with one solution, one with several and one with none (also written with '0'
// for the empty cells), three of the solver's hardest boards, the empty board, a whole
// grid, and two lines that are not puzzles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.h"

namespace {

struct RecordedCommand {
  std::string args;       // as the tool was called, without the input file
  std::string inputFile;  // in tests/cli/data, empty for none
  std::string out, err;
  int status = -1;
};

const std::string kDataFolder = std::string(QUORIX_SOURCE_DIR) + "/tests/cli/data/";

std::vector<RecordedCommand> ReadRecording() {
  const std::string stderrLine = "#stderr ", statusLine = "#status ";
  std::vector<RecordedCommand> commands;
  for (const std::string& line : Lines(ReadFile(kDataFolder + "command_outputs.txt"))) {
    if (line.compare(0, 2, "$ ") == 0) {
      RecordedCommand command;
      command.args = line.substr(2);
      const size_t input = command.args.find(" < ");
      if (input != std::string::npos) {
        command.inputFile = command.args.substr(input + 3);
        command.args.erase(input);
      }
      commands.push_back(command);
    } else if (commands.empty()) {
      ADD_FAILURE() << "a line before the first command: " << line;
    } else if (line.compare(0, stderrLine.size(), stderrLine) == 0) {
      commands.back().err += line.substr(stderrLine.size()) + "\n";
    } else if (line.compare(0, statusLine.size(), statusLine) == 0) {
      commands.back().status = std::stoi(line.substr(statusLine.size()));
    } else {
      commands.back().out += line + "\n";
    }
  }
  return commands;
}

TEST(RecordedCommandsTest, EveryCommandPrintsWhatItPrintedForTheRecordedBoards) {
  const std::vector<RecordedCommand> commands = ReadRecording();
  ASSERT_FALSE(commands.empty());
  for (const RecordedCommand& command : commands) {
    const std::string input = command.inputFile.empty() ? "" : ReadFile(kDataFolder + command.inputFile);
    ASSERT_TRUE(command.inputFile.empty() || !input.empty()) << command.inputFile;
    const ToolRun run = RunTool(command.args, input);
    EXPECT_EQ(run.out, command.out) << command.args;
    EXPECT_EQ(run.err, command.err) << command.args;
    EXPECT_EQ(run.status, command.status) << command.args;
  }
}

}  // namespace
