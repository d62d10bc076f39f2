#pragma once

struct PlayContext;

// Runs a command of the New Puzzle page: a difficulty or puzzle-type choice (the settings
// file is not written for these), or "Generate", which builds the new puzzle inside the
// call, writes the settings file, recounts the board's solutions and closes the page.
// False, doing nothing, for any other id.
bool RunNewPuzzleCommand(const PlayContext& play, int id);
