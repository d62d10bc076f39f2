#include "engine/puzzle_kind.h"
#include "scene/game_texts.h"
#include "scene/puzzle_scene.h"
#include "ui/panels/command_ids.h"

void PuzzleScene::OpenEndOfGamePage(const GameSession& session) {
  ScenePanel* page = OpenPage("Game over", -0.6f, 1.0f, 2.0f, 1.5f);
  char result[kPanelLabelTextSize];
  const PuzzleBoard& board = session.puzzle.board;
  ComposeEndOfGameText(result, sizeof result, session.settings.difficulty,
                       ShownPuzzleType(board, session.settings.symmetryType), board.elapsedSeconds);
  page->AddLabel(kEndOfGameResultLabelId, result, 0.12f, 0.4f, 0.8f, 0.8f, 1, 0.008f);
  page->AddButton(kCommandClosePage, "OK", 0.28f, 1.35f, 1.5f, 0.161f, false);
}

bool PuzzleScene::EndOfGamePageOpen() const { return pagePanel && pagePanel->FindLabel(kEndOfGameResultLabelId); }
