// Cell input: the popups that the mouse buttons open over a cell, the digit step and the
// pencil marks. Each handler acts on the last picking result, not on the pixel it gets.
#include "ui/interaction/cell_input.h"

#include <cstring>

#include "scene/puzzle_view.h"
#include "ui/interaction/cell_input_rules.h"
#include "ui/interaction/release_rules.h"

namespace {

// Opens the popup over the hovered cell; digit d's button is selected when `selected`
// (nine flags, digit 1 first) says so, or none without it.
void OpenPopup(CPuzzleView& view, const uint8_t* selected) {
  float x, y;
  PopupOrigin(view.hoveredCell, &x, &y);
  ScenePanel* popup = view.popupPanel.Open(view.fontTexture, x, y, kPopupWidth, kPopupHeight);
  for (const PopupButtonSpec& button : kPopupButtons) {
    bool on = selected && selected[DigitOfCommand(button.id) - 1];
    popup->AddButton(button.id, button.text, button.x, button.y, kPopupButtonWidth,
                     kPopupButtonHeight, on);
  }
}

}  // namespace

void StartPieceSpin(CPuzzleView& view, int cell) {
  StartSpin(view.puzzle.pieceAngles[cell], view.random.Next());
}

void RunDigitStep(CPuzzleView& view, int digit) {
  int cell = view.hoveredCell;
  if (cell < 0 || cell > 80 || digit < 1 || digit > 9) return;
  view.PlaySound(kRollSound);
  view.puzzle.pendingDigits[cell] = digit;
  std::memset(&view.puzzle.pencilMarks[cell * 9], 0, 9);
  StartPieceSpin(view, cell);
}

void CPuzzleView::OnLeftButtonDown(int, int) {
  if (MayOpenNumberPopup(hoveredCell, bool(popupPanel), puzzle.givenFlags)) OpenPopup(*this, nullptr);
}

void CPuzzleView::OnRightButtonDown(int, int) {
  if (!MayOpenPencilPopup(hoveredCell, bool(popupPanel), bool(pagePanel), puzzle.givenFlags)) return;
  uint8_t* marks = &puzzle.pencilMarks[hoveredCell * 9];
  if (MoveShownDigitToMarks(puzzle.cellDigits[hoveredCell], marks, &puzzle.pendingDigits[hoveredCell]))
    StartPieceSpin(*this, hoveredCell);
  OpenPopup(*this, marks);
}

void CPuzzleView::OnRightButtonUp(int, int) {
  int digit = PencilToggleOfRightRelease(pickedId, bool(popupPanel));
  if (digit) {
    uint8_t& mark = puzzle.pencilMarks[hoveredCell * 9 + digit - 1];
    mark = !mark;
  }
  popupPanel.Close();
}
