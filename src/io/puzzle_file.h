#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/puzzle_state.h"

// Name of the autosave file in its folder (beside the program, or the user's state folder).
constexpr const char kAutosaveFileName[] = "autosave.qrx";

// A saved puzzle: the six stored fields of PuzzleState, 1463 bytes without header,
// little-endian, packed: cellDigits (81 × int32) at 0, givenFlags (81 bytes) at 324,
// pencilMarks (729 bytes) at 405, elapsedSeconds (float) at 1134, solved (byte) at 1138,
// solution (81 × int32) at 1139.
constexpr size_t kPuzzleFileSize = 1463;

// The stored fields of a puzzle as read from a file, before they reach the live record.
struct SavedPuzzle {
  int32_t cellDigits[81] = {};
  uint8_t givenFlags[81] = {};
  uint8_t pencilMarks[81 * 9] = {};
  float elapsedSeconds = 0;
  uint8_t solved = 0;
  int32_t solution[81] = {};
};

// Lays out the stored fields of `state` as the bytes of a saved-puzzle file.
void EncodePuzzleFile(const PuzzleState& state, uint8_t (&bytes)[kPuzzleFileSize]);
// Reads a saved-puzzle file's bytes into `saved`. False, with `saved` in no particular
// state, when the size is not 1463 bytes or a value is out of range: a cell digit outside
// 0..9, a solution digit outside 1..9, a time that is negative or not finite. Flags,
// pencil marks and the solved byte are booleans: any non-zero value reads as 1.
bool DecodePuzzleFile(const uint8_t* bytes, size_t length, SavedPuzzle& saved);
// Puts `saved` into the live record and rebuilds what depends on it: no pending entries,
// every piece at rest and transparent black, the engine copied from the board and its
// solutions recounted.
void ApplySavedPuzzle(const SavedPuzzle& saved, PuzzleState& state);

// Writes the stored fields of `state` to `path`, replacing the file atomically; false
// when that fails (the old file is then untouched).
bool SavePuzzleFile(const PuzzleState& state, const char* path);
// Loads the saved puzzle at `path` into `state`; false, with `state` untouched, when the
// file cannot be read or does not hold a valid saved puzzle.
bool LoadPuzzleFile(PuzzleState& state, const char* path);
