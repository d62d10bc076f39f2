// The scene's step of a frame, before its drawing: the logo's turn, whether the solver bar
// shows, the pieces' fades in turns that stop at each entry due for its commit, and the
// panels' fades; and whether the steps to come would change more than the clock and the
// logo.
#include "scene/cell_colours.h"
#include "scene/entry_rules.h"
#include "scene/piece_fade.h"
#include "scene/puzzle_scene.h"
#include "widgets/permanent_panels.h"

PieceStep PuzzleScene::BeginStep(const GameSession& session, float frameSeconds) {
  const PanelModelItem* logo = Logo();
  if (logo) mainMenuPanel_.SetModelItemTurn(kLogoModelId, AdvanceLogoTurn(logo->rotY, frameSeconds));
  solverBarPanel_.SetShown(session.Settings().solverBar != 0);
  PieceStep step;
  step.fadeFactor = FadeFactor(frameSeconds);
  return step;
}

int PuzzleScene::StepToNextCommit(const GameSession& session, PieceStep& step) {
  const bool animation = session.Settings().animation != 0;
  while (step.nextCell < 81) {
    const int cell = step.nextCell++;
    FadePiece(pieces_.colours[cell], pieces_.offsets[cell], pieces_.angles[cell], TargetOf(session, cell),
              step.fadeFactor, animation);
    // The commit comes right after its piece's fade, so that the piece shows its new digit
    // in the frame of the commit.
    const float* angles = pieces_.angles[cell];
    if (session.AwaitsCommit(cell) && IsInCommitWindow(angles[0], angles[1], animation)) return cell;
  }
  return -1;
}

void PuzzleScene::FadePanels(float frameSeconds) {
  mainMenuPanel_.Step(frameSeconds);
  solverBarPanel_.Step(frameSeconds);
  pagePanel_.Step(frameSeconds);
  popupPanel_.Step(frameSeconds);
}

CellTarget PuzzleScene::TargetOf(const GameSession& session, int cell) const {
  const PuzzleBoard& board = session.Puzzle().board;
  return TargetForCell(board.cellDigits, board.solution, board.givenFlags, cell, hoveredCell_,
                       ColourRulesOf(session.Settings(), board));
}

bool PuzzleScene::AtRest(const GameSession& session) const {
  return MovingPieces(session) == 0 && PanelsAtRest(session);
}

int PuzzleScene::MovingPieces(const GameSession& session) const {
  int moving = 0;
  for (int cell = 0; cell < 81; ++cell) {
    // A waiting digit commits in the first step that finds its piece edge-on or at rest.
    moving += session.AwaitsCommit(cell) ||
              !PieceAtRest(pieces_.colours[cell], pieces_.offsets[cell], pieces_.angles[cell], TargetOf(session, cell));
  }
  return moving;
}

bool PuzzleScene::PanelsAtRest(const GameSession& session) const {
  // The solver bar's fade target is the option, which the next step gives it.
  const bool solverBarShown = session.Settings().solverBar != 0;
  return mainMenuPanel_.FadeAtRest() && solverBarPanel_.Shown() == solverBarShown && solverBarPanel_.FadeAtRest() &&
         (!pagePanel_ || pagePanel_->FadeAtRest()) && (!popupPanel_ || popupPanel_->FadeAtRest());
}
