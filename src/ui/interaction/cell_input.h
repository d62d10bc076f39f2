#pragma once

class CPuzzleView;

// Kicks cell `cell`'s piece into a spin with the next draw of the view's random source.
void StartPieceSpin(CPuzzleView& view, int cell);
// The digit step of a left release: `digit` (1..9) becomes the hovered cell's pending
// digit, its nine pencil marks are cleared, its piece spins and the rolling sound plays.
// Nothing without a hovered cell.
void RunDigitStep(CPuzzleView& view, int digit);
