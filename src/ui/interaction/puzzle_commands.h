#pragma once

class CPuzzleView;

// "Auto fill": the button sound, then every empty cell gets the pencil marks of all its
// candidates and every filled cell loses its marks. Nothing spins and nothing is written.
void AutoFillCommand(CPuzzleView& view);
// "Solve": the button sound; unless the puzzle is solved, every cell gets its digit of
// the solver's last solution as pending digit, and the cells showing another digit spin.
// The renderer then commits them one by one.
void SolveCommand(CPuzzleView& view);
// "Quit": writes the settings file and ends the process at once with exit status 0,
// writing nothing else (the autosave holds the last commit already). Does not return.
[[noreturn]] void QuitCommand(CPuzzleView& view);
