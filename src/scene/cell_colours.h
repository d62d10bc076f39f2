#pragma once
#include <cstdint>

#include "engine/puzzle_board.h"
#include "io/settings_record.h"

// The options and game facts that decide how a cell is coloured.
struct CellColourRules {
  bool showHints = false;
  bool showBasicMistakes = true;
  bool showAllMistakes = false;
  bool customPuzzle = false;  // a board without givens: its solution is not the player's puzzle
  bool solved = false;
};

// The rules for the cells of `board` under the options of `settings`; whether the puzzle is
// custom is the board's own kind, whatever type the settings choose for the next puzzle.
CellColourRules ColourRulesOf(const SettingsRecord& settings, const PuzzleBoard& board);

// What a piece fades towards this frame: its colour and its offset in board units.
struct CellTarget {
  float colour[3];
  float offset[3];
};

// The hint test: with hints on and the mouse over a filled cell h, greys every other filled
// cell and every empty cell that shares a row, column or box with h's digit.
bool IsRuledOutByHint(const int32_t cellDigits[81], int cell, int hoveredCell, bool showHints);
// The mistake test: against the solution (all mistakes, not for custom puzzles or once
// solved), else the repeated-digit test (basic mistakes, or all mistakes in a custom puzzle).
bool IsMistake(const int32_t cellDigits[81], const int32_t solution[81], int cell,
               const CellColourRules& rules);
// Colour and offset that cell `cell` calls for: hovered, else mistake, else ruled out, else
// the colour of its box, darker for a given.
CellTarget TargetForCell(const int32_t cellDigits[81], const int32_t solution[81],
                         const uint8_t givenFlags[81], int cell, int hoveredCell,
                         const CellColourRules& rules);
