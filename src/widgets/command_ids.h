#pragma once
// Every command of the game by its id. A button's id is its command and its picking name;
// cells pick as 0..80, so every id here lies above the board's names. This header is the
// only place these numbers appear.

// Main menu
constexpr int kCommandNewPuzzle = 101;
constexpr int kCommandOptions = 102;
constexpr int kCommandInstructions = 103;
constexpr int kCommandPrintPuzzle = 105;
constexpr int kCommandExport = 106;
constexpr int kCommandAbout = 108;
constexpr int kCommandQuit = 109;
constexpr int kCommandSavePuzzle = 110;
constexpr int kCommandLoadPuzzle = 111;
// Solver bar, with its status label (a label: it is never picked)
constexpr int kCommandAutoFill = 104;
constexpr int kCommandSolve = 112;
constexpr int kStatusLabelId = 113;
// The end-of-game page's result text (a label), by which that page is told from the others
constexpr int kEndOfGameResultLabelId = 114;
// The end-of-game page's lines about the history of finished games (a label)
constexpr int kEndOfGameHistoryLabelId = 115;
// "OK" and "Cancel" of every page, the end-of-game page's "OK" included
constexpr int kCommandClosePage = 124;
// New Puzzle page: difficulty 0..2 is kCommandEasier + difficulty, puzzle type 0..5 is
// kCommandAsymmetric + type
constexpr int kCommandEasier = 121;
constexpr int kCommandNormal = 122;
constexpr int kCommandHarder = 123;
constexpr int kCommandAsymmetric = 125;
constexpr int kCommandRotational = 126;
constexpr int kCommandCentral = 127;
constexpr int kCommandVertical = 128;
constexpr int kCommandHorizontal = 129;
constexpr int kCommandCustomPuzzle = 130;
constexpr int kCommandGenerate = 140;
// Options page: the six switches, the four built-in backgrounds (n = id - 220), "browse",
// and the two number sets (set = id - 231)
constexpr int kCommandShowHints = 131;
constexpr int kCommandShowBasicMistakes = 132;
constexpr int kCommandShowAllMistakes = 133;
constexpr int kCommandSounds = 134;
constexpr int kCommandAnimation = 135;
constexpr int kCommandSolverBar = 136;
constexpr int kCommandBackground1 = 221;
constexpr int kCommandBackground2 = 222;
constexpr int kCommandBackground3 = 223;
constexpr int kCommandBackground4 = 224;
constexpr int kCommandBrowse = 225;
constexpr int kCommandNumberSet1 = 231;
constexpr int kCommandNumberSet2 = 232;
// Popups: button kCommandDigitBase + d stands for digit d (1..9)
constexpr int kCommandDigitBase = 150;

// The digit 1..9 of a popup's digit button, or 0 for any other id.
constexpr int DigitOfCommand(int id) {
  return id > kCommandDigitBase && id < kCommandDigitBase + 10 ? id - kCommandDigitBase : 0;
}

// The difficulty 0..2 that a New Puzzle page button chooses, or -1 for any other id.
constexpr int DifficultyOfCommand(int id) {
  return id >= kCommandEasier && id <= kCommandHarder ? id - kCommandEasier : -1;
}
// The puzzle type 0..5 that a New Puzzle page button chooses, or -1 for any other id.
constexpr int SymmetryOfCommand(int id) {
  return id >= kCommandAsymmetric && id <= kCommandCustomPuzzle ? id - kCommandAsymmetric : -1;
}
// The built-in background 1..4 of an Options page button, or 0 for any other id.
constexpr int BackgroundOfCommand(int id) {
  return id >= kCommandBackground1 && id <= kCommandBackground4 ? id - kCommandBackground1 + 1 : 0;
}
// The number set 0 or 1 of an Options page button, or -1 for any other id.
constexpr int NumberSetOfCommand(int id) {
  return id >= kCommandNumberSet1 && id <= kCommandNumberSet2 ? id - kCommandNumberSet1 : -1;
}
// Whether `id` is one of the six option switches of the Options page.
constexpr bool IsSwitchCommand(int id) { return id >= kCommandShowHints && id <= kCommandSolverBar; }
