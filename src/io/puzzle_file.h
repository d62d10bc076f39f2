#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/puzzle_board.h"

// Name of the autosave file in its folder (beside the program, or the user's state folder).
constexpr const char kAutosaveFileName[] = "autosave.qrx";

// A saved puzzle: the six fields of PuzzleBoard, 1463 bytes without header,
// little-endian, packed: cellDigits (81 × int32) at 0, givenFlags (81 bytes) at 324,
// pencilMarks (729 bytes) at 405, elapsedSeconds (float) at 1134, solved (byte) at 1138,
// solution (81 × int32) at 1139.
constexpr size_t kPuzzleFileSize = 1463;

// Lays out `board` as the bytes of a saved-puzzle file.
void EncodePuzzleFile(const PuzzleBoard& board, uint8_t (&bytes)[kPuzzleFileSize]);
// Reads a saved-puzzle file's bytes into `board`. False, with `board` in no particular
// state, when the size is not 1463 bytes or a value is out of range: a cell digit outside
// 0..9, a solution digit outside 1..9, a time that is negative or not finite. Flags,
// pencil marks and the solved byte are booleans: any non-zero value reads as 1.
bool DecodePuzzleFile(const uint8_t* bytes, size_t length, PuzzleBoard& board);

// Writes `board` to `path`, replacing the file atomically; false when that fails (the old
// file is then untouched). With a `notePath`, the note there names the file while it is
// written (WriteFileAtomicallyNoted).
bool SavePuzzleFile(const PuzzleBoard& board, const char* path, const char* notePath = nullptr);
// Reads the saved puzzle at `path` into `board`; false, with `board` untouched, when the
// file cannot be read or does not hold a valid saved puzzle.
bool LoadPuzzleFile(PuzzleBoard& board, const char* path);
