#pragma once

// Where the 81 pieces stand. The board has its own frame (translated, then scaled); cell
// centres are given in board units within that frame.
constexpr float kBoardTranslateX = -2.0f;
constexpr float kBoardTranslateY = 3.25f;
constexpr float kBoardTranslateZ = -4.0f;
constexpr float kBoardScale = 0.5f;
constexpr float kCellPitch = 1.6f;  // between neighbouring cells
constexpr float kBoxGap = 0.1f;     // extra space between 3 x 3 boxes

// Centre of cell `cell` (0..80, row-major) in board units; z is 0.
void CellCentreInBoard(int cell, float* x, float* y);
// Centre of cell `cell` in scene units.
void CellCentreInScene(int cell, float* x, float* y, float* z);
// Box 0..8 of a cell, row-major from the top left.
inline int BoxOfCell(int cell) { return (cell / 9 / 3) * 3 + (cell % 9) / 3; }
