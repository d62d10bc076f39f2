/*
 * Draws a frame in a fixed order: the background, the cells of the board, then the panels. Draw
 * passes no limits and so draws everything; DrawScene can also be given a box, which skips the
 * cells that miss it, and an area, which is handed on to the panels. Colours, offsets and angles
 * come from pieces_, digits and pencil marks from the session's board, and ShownPieceOf gathers
 * these same values for comparison. WriteStatusText changes a label that shows when the panels are
 * next drawn.
 */
#include <cstring>

#include "engine/puzzle_kind.h"
#include "scene/board_geometry.h"
#include "scene/game_texts.h"
#include "scene/puzzle_scene.h"
#include "widgets/client_arrays.h"
#include "widgets/permanent_panels.h"

void PuzzleScene::Draw(const GameSession& session) const { DrawScene(session, nullptr, nullptr, nullptr); }

void PuzzleScene::DrawScene(const GameSession& session, const PixelBox* within, const PixelBox* cellBoxes,
                            const PanelArea* area) const {
  // The clear obeys a scissor test if one is on, but neither `within` nor `area` limits it.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawBackground();
  DrawBoard(session, within, cellBoxes);
  DrawPanels(false, area);
}

namespace {

// The background picture's quad behind the board, corners counter-clockwise from the
// lower left, with the whole picture on it.
constexpr GLfloat kBackgroundCorners[4 * 3] = {-6.5f, -4.6f, -6, 6.5f, -4.6f, -6,
                                               6.5f,  4.6f,  -6, -6.5f, 4.6f, -6};
constexpr GLfloat kBackgroundTexCoords[4 * 2] = {0, 0, 1, 0, 1, 1, 0, 1};

}  // namespace

void PuzzleScene::DrawBackground() const {
  glEnable(GL_TEXTURE_2D);
  // The picture shows in its own colours, whatever mode the last text left behind.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glColor3ub(255, 255, 255);
  glBindTexture(GL_TEXTURE_2D, backgroundTexture_);
  DrawClientArrays(GL_QUADS, 4, 3, kBackgroundCorners, kBackgroundTexCoords);
}

void PuzzleScene::DrawBoard(const GameSession& session, const PixelBox* within, const PixelBox* cellBoxes) const {
  glPushMatrix();
  glTranslatef(kBoardTranslateX, kBoardTranslateY, kBoardTranslateZ);
  glScalef(kBoardScale, kBoardScale, kBoardScale);
  for (int cell = 0; cell < 81; ++cell) {
    // The boxes are read only when `within` is given, and then there must be one for each of the
    // 81 cells.
    if (within && !cellBoxes[cell].Meets(*within)) continue;
    DrawCell(session, cell);
  }
  glPopMatrix();
}

ShownPiece PuzzleScene::ShownPieceOf(const GameSession& session, int cell) const {
  ShownPiece piece;
  std::memcpy(piece.colour, pieces_.colours[cell], sizeof piece.colour);
  std::memcpy(piece.offset, pieces_.offsets[cell], sizeof piece.offset);
  std::memcpy(piece.angles, pieces_.angles[cell], sizeof piece.angles);
  const PuzzleBoard& board = session.Puzzle().board;
  piece.digit = board.cellDigits[cell];
  // The marks lie in one flat array, nine to a cell: those of cell 10 start at index 90.
  std::memcpy(piece.pencilMarks, &board.pencilMarks[cell * 9], sizeof piece.pencilMarks);
  return piece;
}

void PuzzleScene::DrawCell(const GameSession& session, int cell) const {
  const bool animation = session.Settings().animation != 0;
  const float* colour = pieces_.colours[cell];
  const float* offset = pieces_.offsets[cell];
  const float* angles = pieces_.angles[cell];

  float x, y;
  CellCentreInBoard(cell, &x, &y);
  glPushMatrix();
  glTranslatef(x, y, 0);
  if (animation) {
    glPushMatrix();
    // GL applies these steps to the vertices last to first: the piece is moved by its offset,
    // turned about z, y and x, then scaled, so the offset turns and grows with it. The third
    // offset also sets the scale: 0.5 draws the piece 1.5 times as large.
    float scale = 1 + offset[2];
    glScalef(scale, scale, scale);
    glRotatef(angles[0], 1, 0, 0);
    glRotatef(angles[1], 0, 1, 0);
    glRotatef(angles[2], 0, 0, 1);
    glTranslatef(offset[0], offset[1], offset[2]);
  }
  glColor4fv(colour);
  PieceFor(session.Puzzle().board.cellDigits[cell]).Draw();
  // Popped before the pencil marks are drawn, so that they stay upright at the cell while the
  // piece turns.
  if (animation) glPopMatrix();
  DrawPencilMarks(session.Puzzle().board, cell);
  glPopMatrix();
}

void PuzzleScene::DrawPencilMarks(const PuzzleBoard& board, int cell) const {
  char text[16];
  ComposePencilText(text, sizeof text, &board.pencilMarks[cell * 9]);
  if (text[0] == '\0') return;
  // The marks take the piece's alpha and so fade together with it.
  float alpha = pieces_.colours[cell][3];
  // The black copy, 0.03 to the right and 0.03 lower, is drawn first as a shadow for the yellow
  // text.
  mainMenuPanel_.DrawText(text, -0.64f, 0.37f, 0.025f, 0, 0, 0, 0.7f * alpha);
  mainMenuPanel_.DrawText(text, -0.67f, 0.4f, 0.025f, 1, 1, 0, alpha);
}

void PuzzleScene::DrawPanels(bool picking, const PanelArea* within) const {
  // The page and the popup may be null. They come last, after the two permanent panels.
  const ScenePanel* panels[] = {&mainMenuPanel_, &solverBarPanel_, pagePanel_.Get(), popupPanel_.Get()};
  for (const ScenePanel* panel : panels) {
    if (!panel) continue;
    if (picking)
      panel->DrawPickingNames();
    else
      panel->Draw(pointedId_, within);
  }
}

const PanelLabel* PuzzleScene::StatusLabel() const { return solverBarPanel_.FindLabel(kStatusLabelId); }

const PanelModelItem* PuzzleScene::Logo() const { return mainMenuPanel_.FindModelItem(kLogoModelId); }

void PuzzleScene::WriteStatusText(const GameSession& session) {
  const SettingsRecord& settings = session.Settings();
  const PuzzleState& puzzle = session.Puzzle();
  char text[kPanelLabelTextSize];
  ComposeStatusText(text, sizeof text, settings.difficulty, ShownPuzzleType(puzzle.board, settings.symmetryType),
                    puzzle.board.solved != 0, puzzle.solver.solutionCount, puzzle.board.elapsedSeconds);
  solverBarPanel_.SetLabelText(kStatusLabelId, text);
}
