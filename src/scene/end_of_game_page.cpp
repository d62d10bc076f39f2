#include "game_texts.h"
#include "puzzle_view.h"

namespace {
constexpr int kPageCloseId = 124;  // "OK" and "Cancel" of every page
}

void CPuzzleView::OpenEndOfGamePage() {
  pagePanel = new ScenePanel;
  pagePanel->Init(fontTexture, -0.6f, 1.0f, 2.0f, 1.5f);
  pagePanel->AddLabel(-1, "Game over", 0.1f, 0.2f, 1, 1, 1, 0.008f);
  char result[kPanelLabelTextSize];
  ComposeEndOfGameText(result, sizeof result, settings.difficulty, settings.symmetryType,
                       puzzle.elapsedSeconds);
  pagePanel->AddLabel(-1, result, 0.12f, 0.4f, 0.8f, 0.8f, 1, 0.008f);
  pagePanel->AddButton(kPageCloseId, "OK", 0.28f, 1.35f, 1.5f, 0.161f, false);
}
