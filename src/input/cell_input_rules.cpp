/*
 * Works out where a digit popup stands, whether a press may open one and how a random draw spins a
 * piece, from its arguments alone.
 */
#include "input/cell_input_rules.h"

namespace {
// Popup origin of cell (0, 0), and the step from one cell to the next.
constexpr float kPopupFirstX = -1.35f;
constexpr float kPopupFirstY = 2.07f;
constexpr float kPopupCellStep = 0.45f;
constexpr float kSpinDegrees = 360.0f;
constexpr int kSpinKinds = 4;

// The range test comes first, so an index outside 0..80 never reads the flags.
bool IsOpenableCell(int cell, const uint8_t givenFlags[81]) {
  return cell >= 0 && cell < 81 && !givenFlags[cell];
}
}  // namespace

// Cell 40, row 4 and column 4, gives x 0.45 and y 0.27.
void PopupOrigin(int cell, float* x, float* y) {
  *x = float(cell % 9) * kPopupCellStep + kPopupFirstX;
  *y = kPopupFirstY - float(cell / 9) * kPopupCellStep;
}

bool MayOpenNumberPopup(int hoveredCell, bool popupOpen, bool solved, const uint8_t givenFlags[81]) {
  return !popupOpen && !solved && IsOpenableCell(hoveredCell, givenFlags);
}

bool MayOpenPencilPopup(int hoveredCell, bool popupOpen, bool pageOpen, bool solved, const uint8_t givenFlags[81]) {
  return !pageOpen && MayOpenNumberPopup(hoveredCell, popupOpen, solved, givenFlags);
}

PieceSpin SpinOfDraw(int draw) {
  // Draw 7 is kind 3: axis 1, -360 degrees.
  int kind = draw % kSpinKinds;
  // 0: +x, 1: -x, 2: +y, 3: -y
  return {kind / 2, kind % 2 == 0 ? kSpinDegrees : -kSpinDegrees};
}

