/*
 * Opens pages and popups in their two slots with the same font texture and returns the panel for
 * the caller to fill; a page already carries its title, a popup gets none here.
 */
#include "scene/puzzle_scene.h"

namespace {
// Every page's title: top left, white.
constexpr float kPageTitleX = 0.1f;
constexpr float kPageTitleY = 0.2f;
constexpr float kPageTitleSize = 0.008f;
}  // namespace

ScenePanel* PuzzleScene::OpenPage(const char* title, float x, float y, float width, float height) {
  ScenePanel* page = pagePanel_.Open(fontTexture_, x, y, width, height);
  page->AddLabel(-1, title, kPageTitleX, kPageTitleY, 1, 1, 1, kPageTitleSize);
  return page;
}

ScenePanel* PuzzleScene::OpenPopup(float x, float y, float width, float height) {
  return popupPanel_.Open(fontTexture_, x, y, width, height);
}
