/*
 * Starts a program with its standard output and error redirected into pipes, then lets the caller
 * read lines, send signals and collect the exit status. The constructor leaves pid at -1 when the
 * pipes or the spawn fail, and Wait and Signal check for that. A negative status means the child
 * has not been reaped yet; Wait sets it, and Signal and the destructor rely on it.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

// The '=' test keeps "HOME" from matching "HOMEPAGE=x".
bool NameMatches(const char* entry, const std::string& name) {
  return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& set,
                                          const std::vector<std::string>& unset) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool drop = false;
    for (const std::string& name : unset) drop = drop || NameMatches(*e, name);
    // Inherited entries that `set` replaces are dropped, so "A=1" leaves no older "A=0" beside it.
    for (const std::string& entry : set) drop = drop || NameMatches(*e, entry.substr(0, entry.find('=')));
    if (!drop) env.push_back(*e);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

// The pointers lead into `texts`, which must outlive them unchanged; the closing null ends the
// array for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& set,
                           const std::vector<std::string>& unset) {
  int out[2], err[2];
  // Close-on-exec keeps the pipe ends themselves out of the child; the copies dup2 makes on 1 and
  // 2 stay open.
  if (pipe2(out, O_CLOEXEC) != 0) return;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<std::string> args = argv;
  std::vector<std::string> env = ChildEnvironment(set, unset);
  std::vector<char*> argp = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, its reads would never see end of output.
  close(out[1]);
  close(err[1]);
  stdoutFd = out[0];
  stderrFd = err[0];
}

ChildProcess::~ChildProcess() {
  if (pid > 0 && status < 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  if (stdoutFd >= 0) close(stdoutFd);
  if (stderrFd >= 0) close(stderrFd);
}

bool ChildProcess::ReadLine(std::string* line, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // One read may bring several lines: "a\nb\n" returns "a" now and keeps "b\n" for the next
    // call.
    size_t newline = pending.find('\n');
    if (newline != std::string::npos) {
      *line = pending.substr(0, newline);
      pending.erase(0, newline + 1);
      return true;
    }
    // Recomputed each round, so partial output does not extend the timeout.
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now()).count());
    if (left <= 0) return false;
    pollfd p{stdoutFd, POLLIN, 0};
    if (poll(&p, 1, left) <= 0) return false;
    char buffer[512];
    ssize_t n = read(stdoutFd, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending.append(buffer, static_cast<size_t>(n));
  }
}

int ChildProcess::Wait(int timeoutMs) {
  if (pid <= 0) return -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (status < 0) {
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) == pid) {
      // Exit code 3 gives 3; SIGKILL, signal 9, gives 137.
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

void ChildProcess::Signal(int signal) {
  // Once reaped, the pid may belong to another process.
  if (pid > 0 && status < 0) kill(pid, signal);
}

std::string ChildProcess::ReadAllStderr() {
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = read(stderrFd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

std::string BinaryDirectory() { return QUORIX_BIN_DIR; }
