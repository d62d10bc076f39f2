#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A program run by a test in its own process, with its standard output and error read
// through pipes. The environment is the test's, changed by `set` ("NAME=value") and
// `unset` ("NAME"). The destructor kills and reaps a child that is still running.
struct ChildProcess {
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& set = {},
               const std::vector<std::string>& unset = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid > 0; }
  // Next line of standard output without its newline; false at end of output or after
  // `timeoutMs` without a whole line.
  bool ReadLine(std::string* line, int timeoutMs);
  // Waits up to `timeoutMs` for the child to end; its exit status, 128 + signal when a
  // signal ended it, or -1 when it is still running.
  int Wait(int timeoutMs);
  void Signal(int signal);
  // Everything the child wrote to standard error; call after Wait.
  std::string ReadAllStderr();

  pid_t pid = -1;
  int stdoutFd = -1;
  int stderrFd = -1;
  int status = -1;
  std::string pending;  // stdout read but not yet returned as a line
};

// The folder that holds the test executables, platform_probe among them.
std::string BinaryDirectory();
