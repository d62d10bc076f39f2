/*
 * Runs shell commands for the tests, passing input, output and errors through three files named
 * after the running test. Runs within one test reuse these files, so they must follow one another.
 */
#include "tool_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ToolRun RunCommand(const std::string& commandLine, const std::string& input) {
  std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(testName.begin(), testName.end(), '/', '_');  // parameterised tests' names
  const std::string base = std::string(QUORIX_TEST_OUTPUT_DIR) + "/quorix_puzzle_" + testName;
  // The temporary stream closes at the end of this statement, so the input is written out before
  // the shell opens it.
  std::ofstream(base + ".in", std::ios::binary) << input;
  const std::string command = commandLine + " < " + base + ".in > " + base + ".out 2> " + base + ".err";
  const int raw = std::system(command.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(base + ".out");
  run.err = ReadFile(base + ".err");
  return run;
}

ToolRun RunTool(const std::string& args, const std::string& input) {
  return RunCommand(std::string(QUORIX_BIN_DIR) + "/quorix-puzzle " + args, input);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A last line without a newline still counts; empty text gives no lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
