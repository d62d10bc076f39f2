#pragma once

struct PlayContext;

// What the save and open dialogs of saved puzzles offer.
constexpr char kSavedPuzzleFilter[] = "Saved puzzles (*.qrx)|*.qrx|All Files (*.*)|*.*||";
constexpr char kSavedPuzzleExtension[] = "qrx";
// The messages of a failed load or save, captioned kFileErrorCaption.
constexpr char kLoadFailedText[] = "Couldn't load saved puzzle!";
constexpr char kSaveFailedText[] = "Couldn't save puzzle!";
constexpr char kFileErrorCaption[] = "Error";

// "Save Puzzle": the button sound, the save dialog, and when the player confirms, the game
// written to the chosen file. A failed write says so in a message box and leaves any
// file of that name as it was; cancelling writes nothing.
void SavePuzzleCommand(const PlayContext& play);
// "Load Puzzle": the button sound, the open dialog, and when the player confirms, the
// chosen file becomes the game in progress. A file that cannot be read, has the wrong
// size or holds values out of range is refused with a message box, the game unchanged.
void LoadPuzzleCommand(const PlayContext& play);
