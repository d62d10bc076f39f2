#include <GL/glu.h>

#include "scene/board_geometry.h"
#include "scene/pick_hits.h"
#include "scene/piece_fade.h"
#include "scene/puzzle_scene.h"
#include "scene/scene_gl_state.h"

int PuzzleScene::Pick(int x, int y, const PuzzleBoard& board) const {
  // GL holds on to the buffer only until the render mode goes back.
  GLuint selectionBuffer[kSelectionBufferEntries] = {};
  glSelectBuffer(kSelectionBufferEntries, selectionBuffer);
  glRenderMode(GL_SELECT);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  gluPickMatrix(x, viewport[3] - y, 3, 3, viewport);
  ApplySceneProjection();
  glMatrixMode(GL_MODELVIEW);
  glInitNames();

  // A solved board takes no more input, so it offers nothing to pick.
  if (!board.solved) PickBoard(board);
  DrawPanels(true);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glFlush();
  int hits = glRenderMode(GL_RENDER);

  return NearestHitName(selectionBuffer, kSelectionBufferEntries, hits);
}

void PuzzleScene::Hover(int pickedId) {
  StorePickResult(pickedId, OverlayOpen(), &pointedId_, &hoveredCell_);
  hoverFromKeys_ = false;
}

void PuzzleScene::SelectByKeys(const GameSession& session, int cell) {
  hoveredCell_ = cell;
  hoverFromKeys_ = true;
  PlaceOnTarget(pieces_.colours[cell], pieces_.offsets[cell], TargetOf(session, cell));
}

void PuzzleScene::PickBoard(const PuzzleBoard& board) const {
  // The pieces at rest: none of the renderer's offsets, spins or scale apply.
  glPushMatrix();
  glTranslatef(kBoardTranslateX, kBoardTranslateY, kBoardTranslateZ);
  glScalef(kBoardScale, kBoardScale, kBoardScale);
  for (int cell = 0; cell < 81; ++cell) {
    float x, y;
    CellCentreInBoard(cell, &x, &y);
    glPushMatrix();
    glTranslatef(x, y, 0);
    glPushName(GLuint(cell));
    PieceFor(board.cellDigits[cell]).Draw();
    glPopName();
    glPopMatrix();
  }
  glPopMatrix();
}
