#include "bench_game.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A new folder holding links to the build's data folders: a portable copy of the game, so
// its settings and autosave are kept beside it. Empty on failure.
std::string MakeProgramDirectory() {
  char folder[] = "/tmp/quorix-bench-XXXXXX";
  if (!mkdtemp(folder)) return {};
  for (const char* data : {"models", "textures", "sounds"}) {
    const std::string target = std::string(QUORIX_BIN_DIR) + "/" + data;
    if (symlink(target.c_str(), (std::string(folder) + "/" + data).c_str()) != 0) return {};
  }
  return std::string(folder) + "/";
}

}  // namespace

BenchGame::BenchGame(int width, int height, void (*configure)(CPuzzleView&)) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  gl = std::make_unique<GlTestContext>(width, height);
  if (!gl->ok()) return;
  directory = MakeProgramDirectory();
  if (directory.empty()) return;
  view = std::make_unique<CPuzzleView>(directory.c_str());
  if (configure) configure(*view);
  view->OnCreate();
  view->OnSize(width, height);
  ok = true;
}

BenchGame::~BenchGame() {
  view.reset();
  if (!directory.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
}
