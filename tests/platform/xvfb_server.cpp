#include "xvfb_server.h"

#include <signal.h>

XvfbServer::XvfbServer() {
  // -displayfd lets the server pick a free display and say which once it accepts clients.
  server = std::make_unique<ChildProcess>(std::vector<std::string>{
      "Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
  std::string number;
  if (server->started() && server->ReadLine(&number, 10000) && !number.empty()) display = ":" + number;
}

XvfbServer::~XvfbServer() {
  // A terminated server removes its socket and lock file; a killed one would leave them.
  server->Signal(SIGTERM);
  server->Wait(5000);
}
