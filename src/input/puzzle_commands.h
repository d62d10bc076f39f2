#pragma once

struct PlayContext;

// "Auto fill": the button sound, then every empty cell gets the pencil marks of all its
// candidates and every filled cell loses its marks. Nothing spins and nothing is written.
void AutoFillCommand(const PlayContext& play);
// "Solve": the button sound; unless the puzzle is solved, every cell gets its digit of
// the board's solution as pending digit, or, when the board has none, of the solution of
// its givens alone, and the cells showing another digit spin. The renderer then commits
// them one by one. Givens without a solution leave everything as it is.
void SolveCommand(const PlayContext& play);
// "Quit": keeps the game (the waiting entries go in, and the autosave is written when the
// board differs from it), writes the settings file and ends the process at once with
// exit status 0. Does not return.
[[noreturn]] void QuitCommand(const PlayContext& play);
