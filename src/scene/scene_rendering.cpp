#include "engine/symmetry_orbits.h"
#include "platform/platform.h"
#include "scene/board_geometry.h"
#include "scene/cell_colours.h"
#include "scene/game_texts.h"
#include "scene/piece_fade.h"
#include "scene/puzzle_view.h"
#include "ui/panels/client_arrays.h"
#include "ui/panels/permanent_panels.h"

void CPuzzleView::RenderFrame() {
  float frameSeconds = frameClock.Advance(PlatformMilliseconds());
  if (!puzzle.solved) puzzle.elapsedSeconds += frameSeconds;
  TurnLogo(frameSeconds);
  solverBarPanel.visible = settings.solverBar != 0;

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawBackground();
  DrawBoard(FadeFactor(frameSeconds));
  DrawPanels(4 * frameSeconds, false, pickedId);
  WriteStatusText();

  glFinish();
}

void CPuzzleView::TurnLogo(float frameSeconds) {
  PanelModelItem* logo = mainMenuPanel.FindModelItem(kLogoModelId);
  if (logo) logo->rotY = AdvanceLogoTurn(logo->rotY, frameSeconds);
}

namespace {

// The background picture's quad behind the board, corners counter-clockwise from the
// lower left, with the whole picture on it.
constexpr GLfloat kBackgroundCorners[4 * 3] = {-6.5f, -4.6f, -6, 6.5f, -4.6f, -6,
                                               6.5f,  4.6f,  -6, -6.5f, 4.6f, -6};
constexpr GLfloat kBackgroundTexCoords[4 * 2] = {0, 0, 1, 0, 1, 1, 0, 1};

}  // namespace

void CPuzzleView::DrawBackground() {
  glEnable(GL_TEXTURE_2D);
  // The picture shows in its own colours, whatever mode the last text left behind.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glColor3ub(255, 255, 255);
  glBindTexture(GL_TEXTURE_2D, backgroundTexture);
  DrawClientArrays(GL_QUADS, 4, 3, kBackgroundCorners, kBackgroundTexCoords);
}

void CPuzzleView::DrawBoard(float fadeFactor) {
  glPushMatrix();
  glTranslatef(kBoardTranslateX, kBoardTranslateY, kBoardTranslateZ);
  glScalef(kBoardScale, kBoardScale, kBoardScale);
  for (int cell = 0; cell < 81; ++cell) DrawCell(cell, fadeFactor);
  glPopMatrix();
}

CellTarget CPuzzleView::CellTargetNow(int cell) const {
  CellColourRules rules;
  rules.showHints = settings.showHints != 0;
  rules.showBasicMistakes = settings.showBasicMistakes != 0;
  rules.showAllMistakes = settings.showAllMistakes != 0;
  rules.customPuzzle = settings.symmetryType == kSymmetryCustom;
  rules.solved = puzzle.solved != 0;
  return TargetForCell(puzzle.cellDigits, puzzle.solution, puzzle.givenFlags, cell, hoveredCell, rules);
}

void CPuzzleView::DrawCell(int cell, float fadeFactor) {
  bool animation = settings.animation != 0;
  CellTarget target = CellTargetNow(cell);
  float* colour = puzzle.pieceColours[cell];
  const float* offset = puzzle.pieceOffsets[cell];
  const float* angles = puzzle.pieceAngles[cell];
  FadePiece(colour, puzzle.pieceOffsets[cell], puzzle.pieceAngles[cell], target, fadeFactor, animation);

  float x, y;
  CellCentreInBoard(cell, &x, &y);
  glPushMatrix();
  glTranslatef(x, y, 0);
  if (animation) {
    glPushMatrix();
    float scale = 1 + offset[2];
    glScalef(scale, scale, scale);
    glRotatef(angles[0], 1, 0, 0);
    glRotatef(angles[1], 0, 1, 0);
    glRotatef(angles[2], 0, 0, 1);
    glTranslatef(offset[0], offset[1], offset[2]);
  }
  // A commit here shows the new digit in this same frame.
  CommitCheck(cell);
  glColor4fv(colour);
  PieceFor(puzzle.cellDigits[cell]).Draw();
  if (animation) glPopMatrix();
  DrawPencilMarks(cell);
  glPopMatrix();
}

void CPuzzleView::DrawPencilMarks(int cell) {
  char text[16];
  ComposePencilText(text, sizeof text, &puzzle.pencilMarks[cell * 9]);
  if (text[0] == '\0') return;
  float alpha = puzzle.pieceColours[cell][3];
  mainMenuPanel.DrawText(text, -0.64f, 0.37f, 0.025f, 0, 0, 0, 0.7f * alpha);
  mainMenuPanel.DrawText(text, -0.67f, 0.4f, 0.025f, 1, 1, 0, alpha);
}

void CPuzzleView::DrawPanels(float fadeStep, bool picking, int hoveredId) {
  mainMenuPanel.Draw(fadeStep, picking, hoveredId);
  solverBarPanel.Draw(fadeStep, picking, hoveredId);
  if (pagePanel) pagePanel->Draw(fadeStep, picking, hoveredId);
  if (popupPanel) popupPanel->Draw(fadeStep, picking, hoveredId);
}

void CPuzzleView::WriteStatusText() {
  PanelLabel* status = solverBarPanel.FindLabel(kStatusLabelId);
  if (!status) return;
  ComposeStatusText(status->text, sizeof status->text, settings.difficulty, settings.symmetryType,
                    puzzle.solved != 0, puzzle.solver.solutionCount, puzzle.elapsedSeconds);
}

bool CPuzzleView::SceneAtRest() const {
  for (int cell = 0; cell < 81; ++cell) {
    // A pending digit commits at the next frame that finds its piece edge-on or at rest.
    if (puzzle.pendingDigits[cell] >= 0 && !puzzle.solved) return false;
    if (!PieceAtRest(puzzle.pieceColours[cell], puzzle.pieceOffsets[cell], puzzle.pieceAngles[cell],
                     CellTargetNow(cell)))
      return false;
  }
  return mainMenuPanel.FadeAtRest() && solverBarPanel.FadeAtRest() &&
         (!pagePanel || pagePanel->FadeAtRest()) && (!popupPanel || popupPanel->FadeAtRest());
}

void CPuzzleView::CatchUp(uint32_t untilMilliseconds, uint32_t periodMilliseconds) {
  // One step per frame, exactly as the frames would have taken them: the clock and the
  // logo's angle are sums of the steps, and other steps would round them otherwise.
  while (int32_t(untilMilliseconds - frameClock.previousMilliseconds) >= int32_t(periodMilliseconds)) {
    float frameSeconds = frameClock.Advance(frameClock.previousMilliseconds + periodMilliseconds);
    if (!puzzle.solved) puzzle.elapsedSeconds += frameSeconds;
    TurnLogo(frameSeconds);
  }
  WriteStatusText();
}
