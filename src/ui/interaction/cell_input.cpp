// Cell input: the popups that the mouse buttons open over a cell, the digit step and the
// pencil marks. Each handler acts on the last picking result, not on the pixel it gets.
#include "ui/interaction/cell_input.h"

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
  StartSpin(view.pieces.angles[cell], view.random.Next());
}

void RunDigitStep(CPuzzleView& view, int digit) {
  const int cell = view.hoveredCell;
  if (!view.session.ChooseDigit(cell, digit)) return;
  view.PlaySound(kRollSound);
  StartPieceSpin(view, cell);
}

void CPuzzleView::OnLeftButtonDown(int, int) {
  if (MayOpenNumberPopup(hoveredCell, bool(popupPanel), session.puzzle.board.givenFlags)) OpenPopup(*this, nullptr);
}

void CPuzzleView::OnRightButtonDown(int, int) {
  if (!MayOpenPencilPopup(hoveredCell, bool(popupPanel), bool(pagePanel), session.puzzle.board.givenFlags)) return;
  if (session.MoveShownDigitToMarks(hoveredCell)) StartPieceSpin(*this, hoveredCell);
  OpenPopup(*this, &session.puzzle.board.pencilMarks[hoveredCell * 9]);
}

void CPuzzleView::OnRightButtonUp(int, int) {
  int digit = PencilToggleOfRightRelease(pickedId, bool(popupPanel));
  if (digit) session.ToggleMark(hoveredCell, digit);
  popupPanel.Close();
}
