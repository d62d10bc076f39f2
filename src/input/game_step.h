#pragma once

struct PlayContext;

// A frame's step of `frameSeconds`, before its keys and its drawing: the game's clock, then
// the scene's step, whose fades stop at each entry due for its commit. The game commits it
// at once, so that the pieces after it fade by the board the commit leaves; a commit that
// solves the board opens the end-of-game page unless a page is open. Once all 81 pieces
// are faded the game writes the files that are due (GameSession::WriteFilesDue).
void StepGame(const PlayContext& play, float frameSeconds);
