#include "io/puzzle_file.h"

#include <cmath>
#include <cstring>

#include "io/atomic_file.h"
#include "io/save_note.h"
#include "io/small_file_read.h"

namespace {

constexpr size_t kCellDigitsAt = 0;
constexpr size_t kGivenFlagsAt = 324;
constexpr size_t kPencilMarksAt = 405;
constexpr size_t kElapsedSecondsAt = 1134;
constexpr size_t kSolvedAt = 1138;
constexpr size_t kSolutionAt = 1139;
// Each offset is the previous one plus that field's size, ending at 1139 + 324 = 1463; a total
// that no longer fits stops the build.
static_assert(kSolutionAt + 81 * 4 == kPuzzleFileSize, "saved puzzle layout");

void PutInt32(uint8_t* at, int32_t value) {
  uint32_t bits = uint32_t(value);
  // Shifting fixes the byte order whatever the host's is: 258 is stored as 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) at[i] = uint8_t(bits >> (8 * i));
}

int32_t GetInt32(const uint8_t* at) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= uint32_t(at[i]) << (8 * i);
  return int32_t(bits);
}

void PutFloat(uint8_t* at, float value) {
  uint32_t bits;
  // Copies the bit pattern; a cast to int32_t would convert the number and lose the fraction.
  std::memcpy(&bits, &value, sizeof bits);
  PutInt32(at, int32_t(bits));
}

float GetFloat(const uint8_t* at) {
  uint32_t bits = uint32_t(GetInt32(at));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void PutDigits(uint8_t* at, const int32_t (&digits)[81]) {
  for (int i = 0; i < 81; ++i) PutInt32(at + 4 * i, digits[i]);
}

// Stops at the first digit out of range, leaving the rest of the array unread.
bool GetDigits(const uint8_t* at, int32_t lowest, int32_t (&digits)[81]) {
  for (int i = 0; i < 81; ++i) {
    digits[i] = GetInt32(at + 4 * i);
    if (digits[i] < lowest || digits[i] > 9) return false;
  }
  return true;
}

template <size_t N>
void GetBooleans(const uint8_t* at, uint8_t (&flags)[N]) {
  for (size_t i = 0; i < N; ++i) flags[i] = at[i] != 0;
}

}  // namespace

void EncodePuzzleFile(const PuzzleBoard& board, uint8_t (&bytes)[kPuzzleFileSize]) {
  PutDigits(bytes + kCellDigitsAt, board.cellDigits);
  std::memcpy(bytes + kGivenFlagsAt, board.givenFlags, sizeof board.givenFlags);
  std::memcpy(bytes + kPencilMarksAt, board.pencilMarks, sizeof board.pencilMarks);
  PutFloat(bytes + kElapsedSecondsAt, board.elapsedSeconds);
  bytes[kSolvedAt] = board.solved;
  PutDigits(bytes + kSolutionAt, board.solution);
}

bool DecodePuzzleFile(const uint8_t* bytes, size_t length, PuzzleBoard& board) {
  if (length != kPuzzleFileSize) return false;
  if (!GetDigits(bytes + kCellDigitsAt, 0, board.cellDigits)) return false;
  GetBooleans(bytes + kGivenFlagsAt, board.givenFlags);
  GetBooleans(bytes + kPencilMarksAt, board.pencilMarks);
  board.elapsedSeconds = GetFloat(bytes + kElapsedSecondsAt);
  if (!std::isfinite(board.elapsedSeconds) || board.elapsedSeconds < 0) return false;
  board.solved = bytes[kSolvedAt] != 0;
  return GetDigits(bytes + kSolutionAt, 1, board.solution);
}

bool SavePuzzleFile(const PuzzleBoard& board, const char* path, const char* notePath) {
  uint8_t bytes[kPuzzleFileSize];
  EncodePuzzleFile(board, bytes);
  return notePath ? WriteFileAtomicallyNoted(path, bytes, sizeof bytes, notePath)
                  : WriteFileAtomically(path, bytes, sizeof bytes);
}

bool LoadPuzzleFile(PuzzleBoard& board, const char* path) {
  // One byte more than a saved puzzle, so a longer file shows itself.
  uint8_t bytes[kPuzzleFileSize + 1];
  size_t length = 0;
  PuzzleBoard read;
  if (!ReadSmallFile(path, bytes, sizeof bytes, &length) || !DecodePuzzleFile(bytes, length, read)) {
    return false;
  }
  board = read;
  return true;
}
