#include <algorithm>
#include <cstring>

#include "engine/puzzle_kind.h"
#include "scene/finished_game_text.h"
#include "scene/game_texts.h"
#include "scene/puzzle_scene.h"
#include "widgets/command_ids.h"

namespace {

constexpr float kResultTextX = 0.12f;
constexpr float kResultTextY = 0.4f;
constexpr float kResultTextSize = 0.008f;
// The history's lines sit between the result text and "OK", a little smaller, so that two
// lines of kFinishedGameTextColumns characters fit the page's width and the gap's height.
constexpr float kHistoryTextSize = 0.007f;
constexpr float kGlyphHeight = 16.0f;  // a glyph's height in label sizes

// The bottom edge of the history's first line: one of its lines below the result text's last.
float HistoryTextY(const char* result) {
  const int resultLines = 1 + int(std::count(result, result + std::strlen(result), '\n'));
  return kResultTextY + float(resultLines - 1) * kGlyphHeight * kResultTextSize + kGlyphHeight * kHistoryTextSize;
}

}  // namespace

void PuzzleScene::OpenEndOfGamePage(const GameSession& session) {
  ScenePanel* page = OpenPage("Game over", -0.6f, 1.0f, 2.0f, 1.5f);
  char result[kPanelLabelTextSize];
  const PuzzleBoard& board = session.Puzzle().board;
  ComposeEndOfGameText(result, sizeof result, session.Settings().difficulty,
                       ShownPuzzleType(board, session.Settings().symmetryType), board.elapsedSeconds);
  page->AddLabel(kEndOfGameResultLabelId, result, kResultTextX, kResultTextY, 0.8f, 0.8f, 1, kResultTextSize);
  if (session.LastFinishedGame()) {
    char lines[kPanelLabelTextSize];
    ComposeFinishedGameText(lines, sizeof lines, *session.LastFinishedGame());
    page->AddLabel(kEndOfGameHistoryLabelId, lines, kResultTextX, HistoryTextY(result), 0.8f, 0.8f, 1,
                   kHistoryTextSize);
  }
  page->AddButton(kCommandClosePage, "OK", 0.28f, 1.35f, 1.5f, 0.161f, false);
}

bool PuzzleScene::EndOfGamePageOpen() const { return pagePanel_ && pagePanel_->FindLabel(kEndOfGameResultLabelId); }
