/*
 * Pins down the byte layout of a saved puzzle and checks that a load either takes the whole file
 * or leaves the board alone. FillGame builds the same game each time, and Encoded turns it into
 * file bytes. Some tests patch those bytes at literal offsets and then decode them, directly or
 * through a file in a ScratchDirectory, so a change of field order or width in the encoder fails
 * here. ExpectSameBoard compares the outcome with a board kept aside.
 */
#include "io/puzzle_file.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A complete valid grid: each row is the one above shifted by three, or by one across a
// band.
int GridDigit(int cell) {
  // Cell 40 is row 4, column 4: (12 + 1 + 4) % 9 + 1 = 9. Without row / 3, row 3 would shift by 9
  // and repeat row 0, so columns would hold a digit twice.
  int row = cell / 9, column = cell % 9;
  return (row * 3 + row / 3 + column) % 9 + 1;
}

// A game in progress: the grid with the diagonal emptied (each row then misses one digit,
// so the solution is unique), pencil marks and a clock.
void FillGame(PuzzleBoard& board) {
  for (int i = 0; i < 81; ++i) {
    board.solution[i] = GridDigit(i);
    board.cellDigits[i] = i / 9 == i % 9 ? 0 : GridDigit(i);
    // Cells 0 and 80 are multiples of four but lie on the emptied diagonal, so they are not givens
    // here; a test that needs their flags sets them itself.
    board.givenFlags[i] = i % 4 == 0 && board.cellDigits[i] != 0;
  }
  for (int i = 0; i < 81 * 9; i += 7) board.pencilMarks[i] = 1;
  board.elapsedSeconds = 1234.5678f;
  board.solved = 0;
}

void ExpectSameBoard(const PuzzleBoard& a, const PuzzleBoard& b) {
// Comparing field by field keeps any padding out of the result, and memcmp holds the clock to the
// same bits, not just an equal value.
#define QUORIX_EXPECT_SAME_FIELD(field) EXPECT_EQ(std::memcmp(&a.field, &b.field, sizeof a.field), 0) << #field
  QUORIX_EXPECT_SAME_FIELD(cellDigits);
  QUORIX_EXPECT_SAME_FIELD(givenFlags);
  QUORIX_EXPECT_SAME_FIELD(pencilMarks);
  QUORIX_EXPECT_SAME_FIELD(elapsedSeconds);
  QUORIX_EXPECT_SAME_FIELD(solved);
  QUORIX_EXPECT_SAME_FIELD(solution);
#undef QUORIX_EXPECT_SAME_FIELD
}

Bytes Encoded(const PuzzleBoard& board) {
  uint8_t bytes[kPuzzleFileSize];
  EncodePuzzleFile(board, bytes);
  return Bytes(bytes, bytes + kPuzzleFileSize);
}

void PutInt32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

void PutFloat(Bytes& bytes, size_t at, float value) {
  uint32_t bits;
  // Copying the bits lets infinity and not-a-number reach the file unchanged, which a conversion
  // to an integer could not do.
  std::memcpy(&bits, &value, 4);
  PutInt32(bytes, at, bits);
}

TEST(PuzzleFile, FieldsSitAtTheirOffsetsLittleEndian) {
  PuzzleBoard state;
  FillGame(state);
  // FillGame leaves this cell empty. The 7 also differs from solution[80], which is (24 + 2 + 8) %
  // 9 + 1 = 8, so the two digit arrays cannot be mistaken for each other.
  state.cellDigits[80] = 7;
  state.givenFlags[0] = 1;
  state.givenFlags[80] = 1;
  state.pencilMarks[80 * 9 + 8] = 1;
  state.solved = 1;
  state.elapsedSeconds = 12.5f;  // 0x41480000
  Bytes bytes = Encoded(state);
  // 81 four-byte digits end at 324, 81 flags at 405, 729 marks at 1134, the clock at 1138, the
  // solved byte at 1139, and 81 four-byte solution digits at 1463.
  ASSERT_EQ(bytes.size(), 1463u);
  EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 8), Bytes({2, 0, 0, 0}));    // cellDigits[1]
  EXPECT_EQ(Bytes(bytes.begin() + 320, bytes.begin() + 324), Bytes({7, 0, 0, 0}));  // cellDigits[80]
  EXPECT_EQ(bytes[324], 1);                                                        // givenFlags[0]
  EXPECT_EQ(bytes[324 + 80], 1);
  EXPECT_EQ(bytes[405], 1);                                                        // pencilMarks[0]
  EXPECT_EQ(bytes[405 + 80 * 9 + 8], 1);
  EXPECT_EQ(Bytes(bytes.begin() + 1134, bytes.begin() + 1138), Bytes({0, 0, 0x48, 0x41}));
  EXPECT_EQ(bytes[1138], 1);
  EXPECT_EQ(Bytes(bytes.begin() + 1139, bytes.begin() + 1143), Bytes({1, 0, 0, 0}));  // solution[0]
  EXPECT_EQ(Bytes(bytes.begin() + 1459, bytes.end()), Bytes({uint8_t(GridDigit(80)), 0, 0, 0}));
}

TEST(PuzzleFile, LoadGivesBackTheSavedGame) {
  ScratchDirectory dir;
  std::string path = dir.File(kAutosaveFileName);
  PuzzleBoard saved;
  FillGame(saved);
  saved.solved = 1;
  ASSERT_TRUE(SavePuzzleFile(saved, path.c_str()));
  EXPECT_EQ(ReadBytes(path).size(), kPuzzleFileSize);

  PuzzleBoard loaded;
  ASSERT_TRUE(LoadPuzzleFile(loaded, path.c_str()));
  ExpectSameBoard(loaded, saved);
  EXPECT_EQ(loaded.solved, 1);
}

TEST(PuzzleFile, NonZeroFlagsReadAsOne) {
  PuzzleBoard state;
  FillGame(state);
  Bytes bytes = Encoded(state);
  // FillGame leaves all three of these flags 0 (3 is no multiple of four, 5 none of seven), so a 1
  // read back can come only from the patched byte.
  bytes[324 + 3] = 0x80;   // givenFlags[3]
  bytes[405 + 5] = 0xFF;   // pencilMarks[5]
  bytes[1138] = 2;         // solved
  PuzzleBoard saved;
  ASSERT_TRUE(DecodePuzzleFile(bytes.data(), bytes.size(), saved));
  EXPECT_EQ(saved.givenFlags[3], 1);
  EXPECT_EQ(saved.pencilMarks[5], 1);
  EXPECT_EQ(saved.solved, 1);
}

// A refused file changes nothing at all in the board it was to be read into.
TEST(PuzzleFile, RefusedFilesLeaveTheBoardUntouched) {
  PuzzleBoard source;
  FillGame(source);
  const Bytes valid = Encoded(source);
  // Each change works on its own copy of the valid file, so a case carries its own damage and
  // nothing from the case before.
  auto changed = [&valid](std::function<void(Bytes&)> change) {
    Bytes bytes = valid;
    change(bytes);
    return bytes;
  };
  struct Case {
    const char* what;
    Bytes file;
  };
  // Cell digits sit at 4 * cell and solution digits at 1139 + 4 * cell. A 0 is refused only in the
  // solution: in cellDigits it marks an empty cell, as on the diagonal of the valid file.
  const Case cases[] = {
      {"empty", {}},
      {"1462 bytes", Bytes(valid.begin(), valid.end() - 1)},
      {"1464 bytes", changed([](Bytes& b) { b.push_back(0); })},
      {"twice the size", changed([](Bytes& b) { b.insert(b.end(), b.begin(), b.end()); })},
      {"cell digit -1", changed([](Bytes& b) { PutInt32(b, 4 * 40, 0xFFFFFFFFu); })},
      {"cell digit 10", changed([](Bytes& b) { PutInt32(b, 4 * 80, 10); })},
      {"cell digit 2^31", changed([](Bytes& b) { PutInt32(b, 0, 0x80000000u); })},
      {"solution digit 0", changed([](Bytes& b) { PutInt32(b, 1139 + 4 * 80, 0); })},
      {"solution digit 10", changed([](Bytes& b) { PutInt32(b, 1139, 10); })},
      {"negative time", changed([](Bytes& b) { PutFloat(b, 1134, -1.0f); })},
      {"infinite time", changed([](Bytes& b) { PutFloat(b, 1134, std::numeric_limits<float>::infinity()); })},
      {"time not a number", changed([](Bytes& b) { PutFloat(b, 1134, std::nanf("")); })},
  };
  ScratchDirectory dir;
  std::string path = dir.File("damaged.qrx");
  PuzzleBoard live;
  FillGame(live);
  const PuzzleBoard before = live;
  for (const Case& c : cases) {
    WriteBytes(path, c.file);
    EXPECT_FALSE(LoadPuzzleFile(live, path.c_str())) << c.what;
    ExpectSameBoard(live, before);
  }
}

TEST(PuzzleFile, PathsThatAreNotSavedPuzzlesAreRefused) {
  ScratchDirectory dir;
  std::vector<std::string> paths = {dir.File("absent.qrx"), dir.path()};
#ifndef _WIN32
  std::string fifo = dir.File("fifo.qrx");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  paths.push_back(fifo);
#endif
  // A fifo with no writer would block a plain open; a directory opens but cannot be read.
  for (const std::string& path : paths) {
    PuzzleBoard live;
    FillGame(live);
    const PuzzleBoard before = live;
    EXPECT_FALSE(LoadPuzzleFile(live, path.c_str())) << path;
    ExpectSameBoard(live, before);
  }
}

TEST(PuzzleFile, SavingOverAnExistingFileReplacesIt) {
  ScratchDirectory dir;
  std::string path = dir.File("game.qrx");
  // 5000 bytes are more than the 1463 of a save, so old bytes left behind the new ones would show
  // up in the comparison.
  WriteBytes(path, Bytes(5000, 0xEE));
  PuzzleBoard state;
  FillGame(state);
  ASSERT_TRUE(SavePuzzleFile(state, path.c_str()));
  EXPECT_EQ(ReadBytes(path), Encoded(state));
  // The save may leave no temporary file beside its target.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"game.qrx"});
}

}  // namespace
