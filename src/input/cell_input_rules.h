#pragma once
#include <cstdint>

#include "widgets/command_ids.h"

// The number and pencil popups: a 3 x 3 pad of the digits 1 to 9 over a cell.
constexpr float kPopupWidth = 0.5f;
constexpr float kPopupHeight = 0.5f;
// Below the panels' frame threshold, so the buttons carry no frame.
constexpr float kPopupButtonWidth = 0.16f;
constexpr float kPopupButtonHeight = 0.159f;

struct PopupButtonSpec {
  int id;
  const char* text;
  float x, y;  // lower-left corner, offset from the popup's top-left corner
};

// The pad row by row: 1 2 3 on top, 7 8 9 at the bottom.
constexpr PopupButtonSpec kPopupButtons[] = {
    {kCommandDigitBase + 1, "1", 0.02f, 0.17f}, {kCommandDigitBase + 2, "2", 0.17f, 0.17f},
    {kCommandDigitBase + 3, "3", 0.32f, 0.17f}, {kCommandDigitBase + 4, "4", 0.02f, 0.32f},
    {kCommandDigitBase + 5, "5", 0.17f, 0.32f}, {kCommandDigitBase + 6, "6", 0.32f, 0.32f},
    {kCommandDigitBase + 7, "7", 0.02f, 0.47f}, {kCommandDigitBase + 8, "8", 0.17f, 0.47f},
    {kCommandDigitBase + 9, "9", 0.32f, 0.47f},
};

// Top-left corner in the panels' plane of the popup over `cell` (0..80), which places it
// over the cell's piece as the camera sees it.
void PopupOrigin(int cell, float* x, float* y);

// Whether a left press opens the number popup: a hovered cell (0..80) that is not a given,
// on a board that is not solved, and no popup open yet. An open page does not stop it. (A
// solved board offers no cell to pick, yet the hovered cell that a page froze outlives
// the page.)
bool MayOpenNumberPopup(int hoveredCell, bool popupOpen, bool solved, const uint8_t givenFlags[81]);
// Whether a right press acts (moves a shown digit into the marks, opens the pencil
// popup): as for the number popup, and no page open either.
bool MayOpenPencilPopup(int hoveredCell, bool popupOpen, bool pageOpen, bool solved, const uint8_t givenFlags[81]);

// A spin of a piece: its angle about `axis` (0 x, 1 y) becomes `degrees`, the other two
// angles keeping their values.
struct PieceSpin {
  int axis;
  float degrees;
};
// The spin of the draw `draw` (0..32767) of the random source: by draw mod 4, x to +360 or
// -360, or y to +360 or -360.
PieceSpin SpinOfDraw(int draw);

