#pragma once

struct PlayContext;

// The mouse buttons over the cells. Each acts on what the scene's hover last took (its
// hovered cell and pointed id), not on the pixel of the event.

// Left press: the number popup over the hovered cell, unless it is a given, the board is
// solved or a popup is open already.
void PressLeftButton(const PlayContext& play);
// Right press: unless a page or a popup is open, the board is solved or the hovered cell is
// a given, a digit the cell shows moves into its pencil marks and its piece spins, then the
// pencil popup opens with the cell's marks selected.
void PressRightButton(const PlayContext& play);
// Right release: a digit button of the popup toggles that mark of the hovered cell; the
// popup closes in any case.
void ReleaseRightButton(const PlayContext& play);

// Kicks cell `cell`'s piece into a spin with the next draw of the random source.
void StartPieceSpin(const PlayContext& play, int cell);
// What an entry shows and sounds: the rolling sound and a spin of `cell`'s piece.
void RollPiece(const PlayContext& play, int cell);
// The same for every cell i with `spins[i]` set, with one sound; nothing when none is.
void RollPieces(const PlayContext& play, const bool spins[81]);
// The digit step of a left release: `digit` (1..9) becomes the hovered cell's pending
// digit, its nine pencil marks are cleared, its piece spins and the rolling sound plays.
// Nothing without a hovered cell.
void RunDigitStep(const PlayContext& play, int digit);
