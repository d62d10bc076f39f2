#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/playing_time.h"

// The texts the scene shows about the game. Every one is written into a caller's buffer of
// `size` bytes, cut short if need be and always zero-terminated.

// The solver bar's status lines: difficulty and type, the solution count (or "Puzzle
// solved."), the time.
void ComposeStatusText(char* out, size_t size, int difficulty, int symmetryType, bool solved,
                       int solutionCount, float elapsedSeconds);
// The result text of the end-of-game page: rating, type and time.
void ComposeEndOfGameText(char* out, size_t size, int difficulty, int symmetryType,
                          float elapsedSeconds);
// The pencilled candidates of one cell in increasing order, a newline after the fifth.
// `marks` holds the nine flags of digits 1..9; `out` needs 11 bytes for all nine.
void ComposePencilText(char* out, size_t size, const uint8_t marks[9]);
