#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CPuzzleView;

// Everything the frame trace reads of the game and its scene below the view's handlers, and
// the one thing it sets there (the random seed), in this one place: when that state moves
// or goes behind operations, this file alone follows it.

// The pieces as the last step left them, every float as it stands.
struct PieceReadout {
  float offsets[81][3];  // x, y, z translation in board units
  float angles[81][3];   // rotation about x, y, z in degrees
  float colours[81][4];  // red, green, blue, alpha
};

// Seeds the view's one random source, before its creation draws the first puzzle.
void SeedGame(CPuzzleView& view, uint32_t seed);
// The offsets, angles and colours of the 81 pieces.
PieceReadout ReadPieces(const CPuzzleView& view);
// The status text the last frame drew.
std::string ReadShownStatusText(const CPuzzleView& view);
// The cells, in board order, that show no digit and wait for none.
std::vector<int> OpenCells(const CPuzzleView& view);
// The digit of the board's solution in `cell`.
int SolutionDigit(const CPuzzleView& view, int cell);
// The centre, in the panels' plane, of the button for command `commandId` in the popup,
// the page, the main menu or the solver bar, the first of them that holds one; false when
// none does.
bool ButtonCentre(const CPuzzleView& view, int commandId, float* x, float* y);
