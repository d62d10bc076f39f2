#include "io/puzzle_file.h"

#include <cmath>
#include <cstring>

#include "io/atomic_file.h"
#include "io/small_file_read.h"

namespace {

constexpr size_t kCellDigitsAt = 0;
constexpr size_t kGivenFlagsAt = 324;
constexpr size_t kPencilMarksAt = 405;
constexpr size_t kElapsedSecondsAt = 1134;
constexpr size_t kSolvedAt = 1138;
constexpr size_t kSolutionAt = 1139;
static_assert(kSolutionAt + 81 * 4 == kPuzzleFileSize, "saved puzzle layout");

void PutInt32(uint8_t* at, int32_t value) {
  uint32_t bits = uint32_t(value);
  for (int i = 0; i < 4; ++i) at[i] = uint8_t(bits >> (8 * i));
}

int32_t GetInt32(const uint8_t* at) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= uint32_t(at[i]) << (8 * i);
  return int32_t(bits);
}

void PutFloat(uint8_t* at, float value) {
  uint32_t bits;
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

void EncodePuzzleFile(const PuzzleState& state, uint8_t (&bytes)[kPuzzleFileSize]) {
  PutDigits(bytes + kCellDigitsAt, state.cellDigits);
  std::memcpy(bytes + kGivenFlagsAt, state.givenFlags, sizeof state.givenFlags);
  std::memcpy(bytes + kPencilMarksAt, state.pencilMarks, sizeof state.pencilMarks);
  PutFloat(bytes + kElapsedSecondsAt, state.elapsedSeconds);
  bytes[kSolvedAt] = state.solved;
  PutDigits(bytes + kSolutionAt, state.solution);
}

bool DecodePuzzleFile(const uint8_t* bytes, size_t length, SavedPuzzle& saved) {
  if (length != kPuzzleFileSize) return false;
  if (!GetDigits(bytes + kCellDigitsAt, 0, saved.cellDigits)) return false;
  GetBooleans(bytes + kGivenFlagsAt, saved.givenFlags);
  GetBooleans(bytes + kPencilMarksAt, saved.pencilMarks);
  saved.elapsedSeconds = GetFloat(bytes + kElapsedSecondsAt);
  if (!std::isfinite(saved.elapsedSeconds) || saved.elapsedSeconds < 0) return false;
  saved.solved = bytes[kSolvedAt] != 0;
  return GetDigits(bytes + kSolutionAt, 1, saved.solution);
}

void ApplySavedPuzzle(const SavedPuzzle& saved, PuzzleState& state) {
  std::memcpy(state.cellDigits, saved.cellDigits, sizeof state.cellDigits);
  std::memcpy(state.givenFlags, saved.givenFlags, sizeof state.givenFlags);
  std::memcpy(state.pencilMarks, saved.pencilMarks, sizeof state.pencilMarks);
  state.elapsedSeconds = saved.elapsedSeconds;
  state.solved = saved.solved;
  std::memcpy(state.solution, saved.solution, sizeof state.solution);
  for (int i = 0; i < 81; ++i) {
    state.pendingDigits[i] = -1;
    for (float& v : state.pieceOffsets[i]) v = 0;
    for (float& v : state.pieceAngles[i]) v = 0;
    for (float& v : state.pieceColours[i]) v = 0;
  }
  state.SyncEngineAndSolve();
}

bool SavePuzzleFile(const PuzzleState& state, const char* path) {
  uint8_t bytes[kPuzzleFileSize];
  EncodePuzzleFile(state, bytes);
  return WriteFileAtomically(path, bytes, sizeof bytes);
}

bool LoadPuzzleFile(PuzzleState& state, const char* path) {
  // One byte more than a saved puzzle, so a longer file shows itself.
  uint8_t bytes[kPuzzleFileSize + 1];
  size_t length = 0;
  SavedPuzzle saved;
  if (!ReadSmallFile(path, bytes, sizeof bytes, &length) ||
      !DecodePuzzleFile(bytes, length, saved)) {
    return false;
  }
  ApplySavedPuzzle(saved, state);
  return true;
}
