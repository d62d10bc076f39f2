#include "bench_game.h"

#include <GL/gl.h>
#include <unistd.h>

#include <cerrno>  // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The folder holding the data folders: the build's, unless the variable names another.
std::string DataFolder() {
  const char* folder = std::getenv(kBenchDataFolderVariable);
  return folder && folder[0] ? folder : QUORIX_BIN_DIR;
}

// A new folder holding links to the data folders: a portable copy of the game, so its
// settings and autosave are kept beside it. Empty on failure.
std::string MakeProgramDirectory() {
  char folder[] = "/tmp/quorix-bench-XXXXXX";
  if (!mkdtemp(folder)) return {};
  for (const char* data : {"models", "textures", "sounds"}) {
    const std::string target = DataFolder() + "/" + data;
    if (symlink(target.c_str(), (std::string(folder) + "/" + data).c_str()) != 0) return {};
  }
  return std::string(folder) + "/";
}

bool TextureHasImage(GLuint texture) {
  if (texture == 0) return false;
  GLint width = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glBindTexture(GL_TEXTURE_2D, 0);
  return width > 0;
}

// The first of the scene's data files that the created view holds nothing of (the links
// lead nowhere, or a file did not read); null when the models and pictures are all there.
const char* MissingData(const CPuzzleView& view) {
  if (view.scene.LogoModel().objectCount == 0) return "models/logo.3ds";
  for (int digit = 0; digit < kPieceModelCount; ++digit)
    if (view.scene.PieceFor(digit).objectCount == 0) return "models/piece1.3ds";
  if (!TextureHasImage(view.scene.FontTexture())) return "textures/europe.tga";
  if (!TextureHasImage(view.scene.BackgroundTexture())) return "textures/back1.jpg";
  return nullptr;
}

}  // namespace

BenchGame::BenchGame(int width, int height, void (*configure)(CPuzzleView&)) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  gl = std::make_unique<GlTestContext>(width, height);
  if (!gl->ok()) Fail("no OpenGL context", "SDL's offscreen driver gave none");
  directory = MakeProgramDirectory();
  if (directory.empty()) Fail("no program directory", "under /tmp");
  view = std::make_unique<CPuzzleView>(directory.c_str());
  if (configure) configure(*view);
  view->OnCreate();
  view->OnSize(width, height);
  if (const char* missing = MissingData(*view))
    Fail("the game's data is missing",
         DataFolder() + "/" + missing + " did not load; build the target quorix_data");
}

BenchGame::~BenchGame() { RemoveGame(); }

void BenchGame::RemoveGame() {
  view.reset();
  if (!directory.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  directory.clear();
}

void BenchGame::Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: cannot run the benchmark: %s: %s\n", program_invocation_short_name,
               what, detail.c_str());
  RemoveGame();
  std::exit(1);
}
