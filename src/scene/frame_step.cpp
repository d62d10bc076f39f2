// The step of a frame that runs before its drawing: the clock, the logo's turn, whether the
// solver bar shows, the pieces' fades, and the commits of the entries that the fades bring
// into a commit window; and whether the steps to come would change more than the clock and
// the logo.
#include "engine/symmetry_orbits.h"
#include "scene/cell_colours.h"
#include "scene/piece_fade.h"
#include "scene/puzzle_scene.h"
#include "ui/panels/permanent_panels.h"

namespace {

// The options and game facts that colour the cells this frame.
CellColourRules ColourRulesOf(const GameSession& session) {
  const SettingsRecord& settings = session.settings;
  CellColourRules rules;
  rules.showHints = settings.showHints != 0;
  rules.showBasicMistakes = settings.showBasicMistakes != 0;
  rules.showAllMistakes = settings.showAllMistakes != 0;
  rules.customPuzzle = settings.symmetryType == kSymmetryCustom;
  rules.solved = session.puzzle.board.solved != 0;
  return rules;
}

}  // namespace

void PuzzleScene::StepFrame(GameSession& session, float frameSeconds) {
  session.AdvanceClock(frameSeconds);
  TurnLogo(frameSeconds);
  solverBarPanel.visible = session.settings.solverBar != 0;
  // Cell by cell, a commit comes right after its piece's fade, so that the pieces after it
  // take their colours from the board it leaves, and the piece shows its new digit in the
  // frame of the commit.
  const float fadeFactor = FadeFactor(frameSeconds);
  for (int cell = 0; cell < 81; ++cell) {
    FadeCell(session, cell, fadeFactor);
    CommitIfDue(session, cell);
  }
  // "Solve" commits dozens of cells in one frame: each pair of fsync'd writes would add to
  // that frame's stall, yet only the last pair's content survives the frame.
  session.WriteFilesOfCommits();
}

void PuzzleScene::TurnLogo(float frameSeconds) {
  PanelModelItem* logo = mainMenuPanel.FindModelItem(kLogoModelId);
  if (logo) logo->rotY = AdvanceLogoTurn(logo->rotY, frameSeconds);
}

CellTarget PuzzleScene::TargetOf(const GameSession& session, int cell) const {
  const PuzzleBoard& board = session.puzzle.board;
  return TargetForCell(board.cellDigits, board.solution, board.givenFlags, cell, hoveredCell, ColourRulesOf(session));
}

void PuzzleScene::FadeCell(const GameSession& session, int cell, float fadeFactor) {
  FadePiece(pieces.colours[cell], pieces.offsets[cell], pieces.angles[cell], TargetOf(session, cell), fadeFactor,
            session.settings.animation != 0);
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
  const bool solverBarShown = session.settings.solverBar != 0;
  return mainMenuPanel.FadeAtRest() && solverBarPanel.visible == solverBarShown && solverBarPanel.FadeAtRest() &&
         (!pagePanel || pagePanel->FadeAtRest()) && (!popupPanel || popupPanel->FadeAtRest());
}
