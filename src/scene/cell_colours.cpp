/*
 * Decides the colour and offset that a piece fades towards. ColourRulesOf gathers the options and
 * the board's state; TargetForCell asks IsMistake, then IsRuledOutByHint, before it falls back to
 * the box colour. Nothing is stored between calls.
 */
#include "scene/cell_colours.h"

#include "engine/board_units.h"
#include "engine/puzzle_kind.h"
#include "scene/board_geometry.h"

CellColourRules ColourRulesOf(const SettingsRecord& settings, const PuzzleBoard& board) {
  CellColourRules rules;
  rules.showHints = settings.showHints != 0;
  rules.showBasicMistakes = settings.showBasicMistakes != 0;
  rules.showAllMistakes = settings.showAllMistakes != 0;
  rules.customPuzzle = IsCustomPuzzle(board);
  rules.solved = board.solved != 0;
  return rules;
}

bool IsRuledOutByHint(const int32_t cellDigits[81], int cell, int hoveredCell, bool showHints) {
  if (!showHints || hoveredCell < 0 || hoveredCell > 80 || cell == hoveredCell) return false;
  int hoveredDigit = cellDigits[hoveredCell];
  // An empty hovered cell has no digit to compare, so it greys nothing.
  if (hoveredDigit < 1) return false;
  return cellDigits[cell] >= 1 || DigitElsewhereInUnits(cellDigits, cell, hoveredDigit);
}

bool IsMistake(const int32_t cellDigits[81], const int32_t solution[81], int cell,
               const CellColourRules& rules) {
  int digit = cellDigits[cell];
  // This test answers alone: a digit that matches the solution is no mistake here, even if a wrong
  // one repeats it in its row.
  if (rules.showAllMistakes && !rules.customPuzzle && !rules.solved && digit >= 1)
    return digit != solution[cell];
  // With only showAllMistakes set, a solved board that is not custom skips both tests and shows no
  // mistakes.
  if (rules.showBasicMistakes || (rules.showAllMistakes && rules.customPuzzle))
    return digit >= 1 && DigitElsewhereInUnits(cellDigits, cell, digit);
  return false;
}

namespace {
void SetColour(CellTarget* target, float red, float green, float blue) {
  target->colour[0] = red;
  target->colour[1] = green;
  target->colour[2] = blue;
}
}  // namespace

CellTarget TargetForCell(const int32_t cellDigits[81], const int32_t solution[81],
                         const uint8_t givenFlags[81], int cell, int hoveredCell,
                         const CellColourRules& rules) {
  CellTarget target = {{0, 0, 0}, {0, 0, 0}};
  if (cell == hoveredCell) {
    SetColour(&target, 1, 1, 1);
    target.offset[2] = 0.05f;
  } else if (IsMistake(cellDigits, solution, cell, rules)) {
    SetColour(&target, 1, 0.1f, 0.1f);
  } else if (IsRuledOutByHint(cellDigits, cell, hoveredCell, rules.showHints)) {
    SetColour(&target, 0.4f, 0.4f, 0.4f);
  } else {
    // Cell 40 lies in row 4, column 4, so its box is 1 * 3 + 1 = 4 and it is red.
    bool redBox = BoxOfCell(cell) % 2 == 0;  // the corner boxes and the centre
    // A given has both shades at 80 percent, 0.8 of 1 and 0.32 of 0.4, so it darkens without
    // changing hue.
    float strong = givenFlags[cell] ? 0.8f : 1.0f;
    float weak = givenFlags[cell] ? 0.32f : 0.4f;
    if (redBox)
      SetColour(&target, strong, weak, weak);
    else
      SetColour(&target, weak, weak, strong);
  }
  return target;
}
