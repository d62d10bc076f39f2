#include "puzzle_app.h"

int main() {
  CPuzzleApp app;
  if (!app.InitInstance()) return 1;
  app.Run();
  return 0;
}
