#include "xvfb_server.h"

#include <signal.h>

#include <chrono>
#include <thread>

XvfbServer::XvfbServer(const std::string& screen) {
  // -displayfd lets the server pick a free display and say which once it accepts clients.
  server = std::make_unique<ChildProcess>(std::vector<std::string>{
      "Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
  std::string number;
  if (server->started() && server->ReadLine(&number, 10000) && !number.empty()) display = ":" + number;
}

XvfbServer::~XvfbServer() {
  // A terminated server removes its socket and lock file; a killed one would leave them.
  server->Signal(SIGTERM);
  server->Wait(5000);
}

std::string XvfbServer::Run(const std::vector<std::string>& argv) const {
  ChildProcess child(argv, {"DISPLAY=" + display});
  std::string all, line;
  while (child.ReadLine(&line, 10000)) all += line + "\n";
  child.Wait(10000);
  return all;
}

std::string XvfbServer::AwaitWindow(const std::string& title, const std::string& except, int timeoutMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    // Every top-level window with that name, one "0x... \"title\"" line each.
    std::string tree = Run({"xwininfo", "-root", "-children"});
    std::string quoted = " \"" + title + "\"";
    for (size_t at = tree.find(quoted); at != std::string::npos; at = tree.find(quoted, at + 1)) {
      size_t start = tree.rfind("0x", at);
      std::string id = tree.substr(start, at - start);
      if (id != except) return id;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}
