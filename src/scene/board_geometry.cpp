/*
 * Turns a cell's index into its centre on the board, then scales and moves that into the scene.
 */
#include "scene/board_geometry.h"

// Cell 40, row 4 and column 4, gives x = 6.4 + 0.1 = 6.5 and y = -6.5.
void CellCentreInBoard(int cell, float* x, float* y) {
  int row = cell / 9;
  int col = cell % 9;
  *x = kCellPitch * float(col) + kBoxGap * float(col / 3);
  *y = -(kCellPitch * float(row) + kBoxGap * float(row / 3));
}

void CellCentreInScene(int cell, float* x, float* y, float* z) {
  float bx, by;
  CellCentreInBoard(cell, &bx, &by);
  *x = kBoardTranslateX + kBoardScale * bx;
  *y = kBoardTranslateY + kBoardScale * by;
  *z = kBoardTranslateZ;
}
