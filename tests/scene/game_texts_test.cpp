/*
 * Compares the texts composed for the status line, the end-of-game page and the pencil marks with
 * exact strings. The cases run through the valid difficulties, types and solution counts, then
 * through values outside their ranges, where words are dropped. Short buffers check that a text is
 * cut to fit and still terminated.
 */
#include "scene/game_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {
// The buffer is far longer than the texts expected here, so a mismatch comes from the wording and
// not from cutting.
std::string Status(int difficulty, int type, bool solved, int count, float seconds) {
  char text[512];
  ComposeStatusText(text, sizeof text, difficulty, type, solved, count, seconds);
  return text;
}
}  // namespace

TEST(StatusText, EveryDifficultyTypeAndCount) {
  static const char* const kFirstLine[3][5] = {
      {"Easy, asymmetric\n", "Easy, rotational symmtr\n", "Easy, central symmtr\n",
       "Easy, vertical symmtr\n", "Easy, horizontal symmtr\n"},
      {"Normal, asymmetric\n", "Normal, rotational symmtr\n", "Normal, central symmtr\n",
       "Normal, vertical symmtr\n", "Normal, horizontal symmtr\n"},
      {"Hard, asymmetric\n", "Hard, rotational symmtr\n", "Hard, central symmtr\n",
       "Hard, vertical symmtr\n", "Hard, horizontal symmtr\n"}};
  // Two or more solutions share one line, and a count of -1 leaves the line out altogether,
  // newline included.
  struct Count {
    int count;
    const char* line;
  } counts[] = {{0, "There is no solution.\n"},
                {1, "Unique solution exists.\n"},
                {2, "Many solutions exist.\n"},
                {7, "Many solutions exist.\n"},
                {-1, ""}};
  // All 3 x 5 x 5 combinations are composed, each with 5 s on the clock.
  for (int difficulty = 0; difficulty < 3; ++difficulty)
    for (int type = 0; type < 5; ++type)
      for (const Count& c : counts)
        EXPECT_EQ(Status(difficulty, type, false, c.count, 5),
                  std::string(kFirstLine[difficulty][type]) + c.line + "Time elapsed: 0:05");
}

// Type 5 replaces both words by "Custom puzzle" whatever the difficulty, and a solved board hides
// the solution count, even a count of 0. An unknown difficulty drops its word and comma. An
// unknown type drops its word and also the newline, so type 9 lets the next sentence run on after
// "Normal, ".
TEST(StatusText, CustomSolvedAndOutOfRangeValues) {
  struct Case {
    int difficulty, type;
    bool solved;
    int count;
    const char* want;
  } cases[] = {
      {1, 5, false, 2, "Custom puzzle\nMany solutions exist.\nTime elapsed: 0:05"},
      {2, 5, false, 1, "Custom puzzle\nUnique solution exists.\nTime elapsed: 0:05"},
      {1, 0, true, 1, "Normal, asymmetric\nPuzzle solved.\nTime elapsed: 0:05"},
      {1, 0, true, 0, "Normal, asymmetric\nPuzzle solved.\nTime elapsed: 0:05"},
      {7, 0, false, 1, "asymmetric\nUnique solution exists.\nTime elapsed: 0:05"},
      {1, 9, false, 1, "Normal, Unique solution exists.\nTime elapsed: 0:05"},
      {-1, -1, false, 1, "Unique solution exists.\nTime elapsed: 0:05"},
  };
  // 5.5 s must show as 0:05: the fraction is dropped, not rounded.
  for (const Case& c : cases) EXPECT_EQ(Status(c.difficulty, c.type, c.solved, c.count, 5.5f), c.want);
}

// Minutes never turn into hours here, so 7205 s is 120:05. Negative and NaN times show as zero,
// and a huge one stops at the largest 32-bit count: 71582788 * 60 + 15 = 4294967295.
TEST(StatusText, TimeLine) {
  struct Case {
    float seconds;
    const char* want;
  } cases[] = {
      {0, "Time elapsed: 0:00"},       {59.99f, "Time elapsed: 0:59"},
      {60, "Time elapsed: 1:00"},      {187.4f, "Time elapsed: 3:07"},
      {7205, "Time elapsed: 120:05"},  {-3, "Time elapsed: 0:00"},
      {NAN, "Time elapsed: 0:00"},     {1e30f, "Time elapsed: 71582788:15"},
  };
  for (const Case& c : cases) {
    std::string text = Status(1, 0, false, 1, c.seconds);
    // The time is the last line of the status, so what follows the last newline is compared.
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.want) << c.seconds;
  }
}

TEST(StatusText, SmallBufferIsCutShortAndTerminated) {
  char text[12];
  std::memset(text, 'x', sizeof text);
  // The size passed is 10 although the array has 12 bytes: nine characters and the terminator fill
  // indices 0 to 9, and index 10 must keep its 'x'.
  ComposeStatusText(text, 10, 1, 0, false, 1, 5);
  EXPECT_STREQ(text, "Normal, a");
  EXPECT_EQ(text[10], 'x');
  char one[1] = {'x'};
  // A single byte has room for the terminator only.
  ComposeStatusText(one, 1, 1, 0, false, 1, 5);
  EXPECT_EQ(one[0], '\0');
}

// The type is a bare word here, without the "symmtr" of the status line, and type 5 still shows
// its difficulty. With both values out of range, as in 3 and 6, the greeting goes too and only the
// time is left.
TEST(EndOfGameText, RatingTypeAndTime) {
  struct Case {
    int difficulty, type;
    float seconds;
    const char* want;
  } cases[] = {
      {0, 0, 61.9f, "Well done!\n\nPuzzle rating: Easy\nPuzzle type: asymmetric\nTime elapsed: 1:01"},
      {1, 1, 0, "Well done!\n\nPuzzle rating: Normal\nPuzzle type: rotational\nTime elapsed: 0:00"},
      {2, 2, 3600, "Well done!\n\nPuzzle rating: Hard\nPuzzle type: central\nTime elapsed: 60:00"},
      {1, 3, 9, "Well done!\n\nPuzzle rating: Normal\nPuzzle type: vertical\nTime elapsed: 0:09"},
      {1, 4, 9, "Well done!\n\nPuzzle rating: Normal\nPuzzle type: horizontal\nTime elapsed: 0:09"},
      {1, 5, 9, "Well done!\n\nPuzzle rating: Normal\nPuzzle type: custom\nTime elapsed: 0:09"},
      {3, 6, 9, "Time elapsed: 0:09"},
  };
  for (const Case& c : cases) {
    char text[512];
    ComposeEndOfGameText(text, sizeof text, c.difficulty, c.type, c.seconds);
    EXPECT_STREQ(text, c.want);
  }
}

// The line breaks straight after the fifth digit, even when no sixth follows: "13579" ends in a
// newline, while "89" has none.
TEST(PencilText, OneOrTwoLines) {
  struct Case {
    const char* marks;  // digits pencilled in
    const char* want;
  } cases[] = {{"", ""},           {"7", "7"},         {"123456", "12345\n6"},
               {"13579", "13579\n"}, {"123456789", "12345\n6789"}, {"89", "89"}};
  for (const Case& c : cases) {
    uint8_t marks[9] = {};
    // Digit d is marked at index d - 1, so "7" sets marks[6].
    for (const char* p = c.marks; *p; ++p) marks[*p - '1'] = 1;
    char text[16];
    ComposePencilText(text, sizeof text, marks);
    EXPECT_STREQ(text, c.want) << c.marks;
  }
  uint8_t all[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  char small[4];
  // Four bytes take three digits and the terminator; the cut comes before the line break is
  // reached.
  ComposePencilText(small, sizeof small, all);
  EXPECT_STREQ(small, "123");
}
