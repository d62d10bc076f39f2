#include <cmath>
#include <cstdio>

#include "assets/texture_loader.h"
#include "assets/tga_image.h"
#include "io/built_in_background.h"
#include "platform/platform.h"
#include "scene/puzzle_scene.h"
#include "ui/panels/permanent_panels.h"

PuzzleScene::PuzzleScene() {
  // The models are empty by construction; the panels get their font texture once it exists.
  InitMainMenuPanel(&mainMenuPanel, 0);
  InitSolverBarPanel(&solverBarPanel, 0);
}

void PuzzleScene::LoadContent(const GameSession& session) {
  // A portable folder moved since its settings were written still shows its own picture.
  const SettingsRecord& settings = session.Settings();
  char background[kProgramPathSize];
  BackgroundToShow(settings.backgroundPath, PlatformPathExists(settings.backgroundPath), session.DataDirectory(),
                   background, sizeof background);
  LoadTexture(background, &backgroundTexture);
  LoadFontTexture(session);
  char logo[kProgramPathSize];
  session.DataPath(logo, "models/logo.3ds");
  logoModel.Load(logo, nullptr);
  AddMainMenuItems(&mainMenuPanel, &logoModel);
  AddSolverBarItems(&solverBarPanel);
  LoadPieceModels(session);
}

void PuzzleScene::LoadFontTexture(const GameSession& session) {
  TgaImage image;
  char path[kProgramPathSize];
  session.DataPath(path, "textures/europe.tga");
  image.Load(path);
  glGenTextures(1, &fontTexture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, fontTexture);
  // Uploaded in the layout the file had: an RGB font image read as RGBA would run past its
  // pixels. A missing image leaves the texture empty and texts draw as plain quads.
  if (!image.pixels.empty())
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, image.format,
                 GL_UNSIGNED_BYTE, image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  mainMenuPanel.SetFontTexture(fontTexture);
  solverBarPanel.SetFontTexture(fontTexture);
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
    pieceModels[digit].Load(model, texture);
  }
  pieceRadius = 0;
  for (const Model3ds& piece : pieceModels) pieceRadius = std::fmax(pieceRadius, ModelRadius(piece));
}

void PuzzleScene::ReloadPieceTextures(const GameSession& session) {
  for (int digit = 0; digit < kPieceModelCount; ++digit) {
    char texture[kProgramPathSize];
    PieceTexturePath(session, texture, digit);
    pieceModels[digit].LoadTextures(texture);
  }
}

void PuzzleScene::FreeContent() {
  popupPanel.Close();
  pagePanel.Close();
  solverBarPanel.Clear();
  mainMenuPanel.Clear();
  for (Model3ds& piece : pieceModels) piece.Release();
  logoModel.Release();
  restPicture.Release();
}
