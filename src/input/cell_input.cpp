// Cell input: the popups that the mouse buttons open over a cell, the digit step and the
// pencil marks.
#include "input/cell_input.h"

#include "input/cell_input_rules.h"
#include "input/play_context.h"
#include "input/release_rules.h"

namespace {

// Opens the popup over the hovered cell; digit d's button is selected when `selected`
// (nine flags, digit 1 first) says so, or none without it.
void OpenPopup(PuzzleScene& scene, const uint8_t* selected) {
  float x, y;
  PopupOrigin(scene.HoveredCell(), &x, &y);
  ScenePanel* popup = scene.OpenPopup(x, y, kPopupWidth, kPopupHeight);
  for (const PopupButtonSpec& button : kPopupButtons) {
    // The null test comes first, so a popup without flags selects no button; digit 1 reads flag 0
    // and digit 9 flag 8.
    bool on = selected && selected[DigitOfCommand(button.id) - 1];
    popup->AddButton(button.id, button.text, button.x, button.y, kPopupButtonWidth,
                     kPopupButtonHeight, on);
  }
}

}  // namespace

// One random draw sets both the axis and the degrees; no sound is played here, which is left to
// the callers.
void StartPieceSpin(const PlayContext& play, int cell) {
  const PieceSpin spin = SpinOfDraw(play.random.Next());
  play.scene.SpinPiece(cell, spin.axis, spin.degrees);
}

void RollPiece(const PlayContext& play, int cell) {
  play.PlaySound(kRollSound);
  StartPieceSpin(play, cell);
}

// The sound plays once, ahead of the first piece that turns, however many follow; with no flag set
// there is neither sound nor spin.
void RollPieces(const PlayContext& play, const bool spins[81]) {
  bool rolled = false;
  for (int cell = 0; cell < 81; ++cell) {
    if (!spins[cell]) continue;
    if (!rolled) play.PlaySound(kRollSound);
    rolled = true;
    StartPieceSpin(play, cell);
  }
}

void RunDigitStep(const PlayContext& play, int digit) {
  const int cell = play.scene.HoveredCell();
  // The piece rolls only when the session takes the digit, so a refused entry is silent and still.
  if (play.session.ChooseDigit(cell, digit)) RollPiece(play, cell);
}

void PressLeftButton(const PlayContext& play) {
  PuzzleScene& scene = play.scene;
  const PuzzleBoard& board = play.session.Puzzle().board;
  if (MayOpenNumberPopup(scene.HoveredCell(), bool(scene.PopupPanel()), board.solved != 0, board.givenFlags))
    OpenPopup(scene, nullptr);
}

void PressRightButton(const PlayContext& play) {
  PuzzleScene& scene = play.scene;
  const int cell = scene.HoveredCell();
  const PuzzleBoard& board = play.session.Puzzle().board;
  if (!MayOpenPencilPopup(cell, bool(scene.PopupPanel()), bool(scene.PagePanel()), board.solved != 0, board.givenFlags))
    return;
  // This comes before the popup opens, so that the digit just pencilled in can show as selected:
  // for a shown 5, flag 4 of the nine is set. The piece turns without the roll sound.
  if (play.session.MoveShownDigitToMarks(cell)) StartPieceSpin(play, cell);
  OpenPopup(scene, &board.pencilMarks[cell * 9]);
}

void ReleaseRightButton(const PlayContext& play) {
  PuzzleScene& scene = play.scene;
  // The pointed button and the popup are looked up while the popup is still open; 0 means no digit
  // to toggle. The popup closes either way.
  int digit = PencilToggleOfRightRelease(scene.PointedId(), bool(scene.PopupPanel()));
  if (digit) play.session.ToggleMark(scene.HoveredCell(), digit);
  scene.ClosePopup();
}
