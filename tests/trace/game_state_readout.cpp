/*
 * Copies state out of a view as plain values, so callers needn't reach into its session and scene.
 * Seeding is the one write; the other functions take the view const. Cells are numbered 0 to 80,
 * so an entry of OpenCells can go straight into SolutionDigit.
 */
#include "game_state_readout.h"

#include <cstring>

#include "app/puzzle_view.h"

void SeedGame(CPuzzleView& view, uint32_t seed) { view.random.Seed(seed); }

PieceReadout ReadPieces(const CPuzzleView& view) {
  const PieceAnimation& pieces = view.scene.Pieces();
  PieceReadout readout;
  // The sizes come from the readout, so the scene's arrays must match its element types and
  // extents.
  std::memcpy(readout.offsets, pieces.offsets, sizeof readout.offsets);
  std::memcpy(readout.angles, pieces.angles, sizeof readout.angles);
  std::memcpy(readout.colours, pieces.colours, sizeof readout.colours);
  return readout;
}

std::string ReadShownStatusText(const CPuzzleView& view) { return view.scene.ShownStatusText(); }

std::vector<int> OpenCells(const CPuzzleView& view) {
  std::vector<int> cells;
  for (int cell = 0; cell < 81; ++cell)
    if (view.session.Puzzle().board.cellDigits[cell] == 0 && view.session.PendingDigits()[cell] < 0) cells.push_back(cell);
  return cells;
}

int SolutionDigit(const CPuzzleView& view, int cell) { return view.session.Puzzle().board.solution[cell]; }

bool ButtonCentre(const CPuzzleView& view, int commandId, float* x, float* y) {
  const PuzzleScene& scene = view.scene;
  // The order decides which panel wins when several hold the command; a null popup or page is
  // skipped.
  for (const ScenePanel* panel : {scene.PopupPanel().Get(), scene.PagePanel().Get(), &scene.MainMenuPanel(),
                                  &scene.SolverBarPanel()}) {
    const PanelButton* button = panel ? panel->FindButton(commandId) : nullptr;
    if (!button) continue;
    // A button's (x, y) is its lower-left corner below the panel's top-left one.
    *x = panel->OriginX() + button->x + button->width / 2;
    *y = panel->OriginY() - button->y + button->height / 2;
    return true;
  }
  // x and y still hold the caller's values here.
  return false;
}
