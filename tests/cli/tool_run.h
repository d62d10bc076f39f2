#pragma once
#include <string>
#include <vector>

// What a run of a command gave: its standard output and error and its exit status (-1
// when it did not exit).
struct ToolRun {
  std::string out;
  std::string err;
  int status = -1;
};

// The whole of a file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Runs a shell command line with `input` on its standard input; its files are named after
// the running test in the test output folder.
ToolRun RunCommand(const std::string& commandLine, const std::string& input = "");

// Runs the built quorix-puzzle with `args` (a shell word list) and `input`.
ToolRun RunTool(const std::string& args, const std::string& input = "");

// The lines of `text` without their newlines.
std::vector<std::string> Lines(const std::string& text);
