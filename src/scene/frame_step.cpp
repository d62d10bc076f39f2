// The step of a frame that runs before its drawing: the clock, the logo's turn, whether the
// solver bar shows, the pieces' fades, the commits of the entries that the fades bring
// into a commit window and the files that are due; and whether the steps to come would
// change more than the clock and the logo.
#include "scene/cell_colours.h"
#include "scene/piece_fade.h"
#include "scene/puzzle_scene.h"
#include "ui/panels/permanent_panels.h"

void PuzzleScene::StepFrame(GameSession& session, float frameSeconds) {
  session.AdvanceClock(frameSeconds);
  TurnLogo(frameSeconds);
  solverBarPanel.SetShown(session.Settings().solverBar != 0);
  // Cell by cell, a commit comes right after its piece's fade, so that the pieces after it
  // take their colours from the board it leaves, and the piece shows its new digit in the
  // frame of the commit.
  const float fadeFactor = FadeFactor(frameSeconds);
  for (int cell = 0; cell < 81; ++cell) {
    FadeCell(session, cell, fadeFactor);
    CommitIfDue(session, cell);
  }
  // Once after all of the frame's commits, as GameSession::WriteFilesDue says.
  session.WriteFilesDue(frameSeconds);
}

void PuzzleScene::TurnLogo(float frameSeconds) {
  const PanelModelItem* logo = mainMenuPanel.FindModelItem(kLogoModelId);
  if (logo) mainMenuPanel.SetModelItemTurn(kLogoModelId, AdvanceLogoTurn(logo->rotY, frameSeconds));
}

void PuzzleScene::StepPanels(float frameSeconds) {
  mainMenuPanel.Step(frameSeconds);
  solverBarPanel.Step(frameSeconds);
  pagePanel.Step(frameSeconds);
  popupPanel.Step(frameSeconds);
}

CellTarget PuzzleScene::TargetOf(const GameSession& session, int cell) const {
  const PuzzleBoard& board = session.Puzzle().board;
  return TargetForCell(board.cellDigits, board.solution, board.givenFlags, cell, hoveredCell,
                       ColourRulesOf(session.Settings(), board));
}

void PuzzleScene::FadeCell(const GameSession& session, int cell, float fadeFactor) {
  FadePiece(pieces.colours[cell], pieces.offsets[cell], pieces.angles[cell], TargetOf(session, cell), fadeFactor,
            session.Settings().animation != 0);
}

bool PuzzleScene::AtRest(const GameSession& session) const {
  return MovingPieces(session) == 0 && PanelsAtRest(session);
}

int PuzzleScene::MovingPieces(const GameSession& session) const {
  int moving = 0;
  for (int cell = 0; cell < 81; ++cell) {
    // A waiting digit commits in the first step that finds its piece edge-on or at rest.
    moving += session.AwaitsCommit(cell) ||
              !PieceAtRest(pieces.colours[cell], pieces.offsets[cell], pieces.angles[cell], TargetOf(session, cell));
  }
  return moving;
}

bool PuzzleScene::PanelsAtRest(const GameSession& session) const {
  // The solver bar's fade target is the option, which the next step gives it.
  const bool solverBarShown = session.Settings().solverBar != 0;
  return mainMenuPanel.FadeAtRest() && solverBarPanel.Shown() == solverBarShown && solverBarPanel.FadeAtRest() &&
         (!pagePanel || pagePanel->FadeAtRest()) && (!popupPanel || popupPanel->FadeAtRest());
}
