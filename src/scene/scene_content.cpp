#include <cmath>
#include <cstdio>

#include "assets/texture_loader.h"
#include "assets/tga_image.h"
#include "io/built_in_background.h"
#include "platform/platform.h"
#include "scene/puzzle_scene.h"
#include "widgets/permanent_panels.h"

PuzzleScene::PuzzleScene() {
  // The models are empty by construction; the panels get their font texture once it exists.
  InitMainMenuPanel(&mainMenuPanel_, 0);
  InitSolverBarPanel(&solverBarPanel_, 0);
}

void PuzzleScene::LoadContent(const GameSession& session) {
  // A portable folder moved since its settings were written still shows its own picture.
  const SettingsRecord& settings = session.Settings();
  char background[kProgramPathSize];
  BackgroundToShow(settings.backgroundPath, PlatformPathExists(settings.backgroundPath), session.DataDirectory(),
                   background, sizeof background);
  LoadTexture(background, &backgroundTexture_);
  LoadFontTexture(session);
  char logo[kProgramPathSize];
  session.DataPath(logo, "models/logo.3ds");
  logoModel_.Load(logo, nullptr);
  AddMainMenuItems(&mainMenuPanel_, &logoModel_);
  AddSolverBarItems(&solverBarPanel_);
  LoadPieceModels(session);
}

void PuzzleScene::LoadFontTexture(const GameSession& session) {
  TgaImage image;
  char path[kProgramPathSize];
  session.DataPath(path, "textures/europe.tga");
  image.Load(path);
  glGenTextures(1, &fontTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  // Uploaded in the layout the file had: an RGB font image read as RGBA would run past its
  // pixels. A missing image leaves the texture empty and texts draw as plain quads.
  if (!image.pixels.empty())
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, image.format,
                 GL_UNSIGNED_BYTE, image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  mainMenuPanel_.SetFontTexture(fontTexture_);
  solverBarPanel_.SetFontTexture(fontTexture_);
}

bool PuzzleScene::PieceTexturePath(const GameSession& session, char (&out)[kProgramPathSize], int digit) {
  char name[32];
  std::snprintf(name, sizeof name, "textures/%u%u.jpg", unsigned(digit), unsigned(session.Settings().numberSet));
  // A path that does not fit comes back empty: no texture rather than some other file.
  return session.DataPath(out, name);
}

void PuzzleScene::LoadPieceModels(const GameSession& session) {
  for (int digit = 0; digit < kPieceModelCount; ++digit) {
    char texture[kProgramPathSize];
    PieceTexturePath(session, texture, digit);
    char model[kProgramPathSize];
    session.DataPath(model, "models/piece1.3ds");
    pieceModels_[digit].Load(model, texture);
  }
  pieceRadius_ = 0;
  for (const Model3ds& piece : pieceModels_) pieceRadius_ = std::fmax(pieceRadius_, ModelRadius(piece));
}

void PuzzleScene::ReloadPieceTextures(const GameSession& session) {
  for (int digit = 0; digit < kPieceModelCount; ++digit) {
    char texture[kProgramPathSize];
    PieceTexturePath(session, texture, digit);
    pieceModels_[digit].LoadTextures(texture);
  }
}

void PuzzleScene::FreeContent() {
  popupPanel_.Close();
  pagePanel_.Close();
  solverBarPanel_.Clear();
  mainMenuPanel_.Clear();
  for (Model3ds& piece : pieceModels_) piece.Release();
  logoModel_.Release();
  restPicture_.Release();
}

void PuzzleScene::ReloadBackground(const char* path) { LoadTexture(path, &backgroundTexture_); }

void PuzzleScene::RebuildPieceModels(void (*build)(Model3ds* piece)) {
  for (Model3ds& piece : pieceModels_) build(&piece);
}
