#pragma once
#include <memory>
#include <string>

#include "child_process.h"

// A private X server (Xvfb, 24-bit 1024 x 768 screen) for tests that need a real display.
// display is empty when it could not be started; the destructor stops it.
struct XvfbServer {
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  std::string display;  // ":N"
  std::unique_ptr<ChildProcess> server;
};
