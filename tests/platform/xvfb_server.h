#pragma once
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

// A private X server (Xvfb) for tests that need a real display, its one screen `screen`
// as Xvfb's -screen takes it (24-bit 1024 x 768 unless given). display is empty when it
// could not be started; the destructor stops it.
struct XvfbServer {
  explicit XvfbServer(const std::string& screen = "1024x768x24");
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // All standard output of an X client (xwininfo, xprop, xdotool, import) run against
  // this server, once it has ended.
  std::string Run(const std::vector<std::string>& argv) const;
  // The id ("0x...") of a top-level window titled `title` other than `except`, waiting up
  // to `timeoutMs` for it (a minute unless given: a loaded machine builds a GTK dialog
  // slowly, the more so under strace); empty when none comes.
  std::string AwaitWindow(const std::string& title, const std::string& except = "",
                          int timeoutMs = 60000) const;

  std::string display;  // ":N"
  std::unique_ptr<ChildProcess> server;
};
