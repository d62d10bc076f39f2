/*
 * Checks the history's text form in memory, without touching a disk. Two sample lines are parsed
 * into records, written back and altered one detail at a time to see them refused. The same
 * samples, joined to the header, then build whole files for DecodeHistory, which either returns
 * the records and counts torn lines or refuses the file and names the offending line. The last
 * test takes a decoded reading through FormatHistoryCsv back to text. A change to the columns
 * therefore has to reach both samples, or nearly every test here fails.
 */
#include "io/history_record.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr char kGivens[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kHeader = std::string(kHistoryHeader) + "\n";
// The columns in order: end time with its UTC offset, symmetry type, difficulty, rating, seconds
// played, how the game ended, hints, undos, givens.
const std::string kGood = std::string("2027-01-05T23:41:07+01:00,rotational,hard,moderate,754,player,2,17,") + kGivens;
// Chosen to differ from kGood in every column but the givens, with a negative offset that is not a
// whole hour.
const std::string kSolved = std::string("2027-01-06T00:03:59-05:30,custom,easy,fiendish,61,solve,0,0,") + kGivens;

// Passes the length along, so zero bytes inside the text are decoded like any others and do not
// end it.
HistoryReading Decode(const std::string& text) {
  return DecodeHistory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(HistoryLine, ReadsEveryColumn) {
  HistoryRecord record;
  ASSERT_TRUE(ParseHistoryLine(kGood.data(), kGood.size(), &record));
  EXPECT_EQ(record.ended.year, 2027);
  EXPECT_EQ(record.ended.month, 1);
  EXPECT_EQ(record.ended.day, 5);
  EXPECT_EQ(record.ended.hour, 23);
  EXPECT_EQ(record.ended.minute, 41);
  EXPECT_EQ(record.ended.second, 7);
  EXPECT_EQ(record.ended.utcOffsetMinutes, 60);
  // Names are stored as their place in a list counted from 0: "rotational" is 1 and "custom",
  // below, is 5.
  EXPECT_EQ(record.symmetryType, 1);
  EXPECT_EQ(record.difficulty, 2);
  EXPECT_EQ(record.rating, PuzzleRating::kModerate);
  EXPECT_EQ(record.playingSeconds, 754u);
  EXPECT_EQ(record.ending, GameEnding::kSolvedByPlayer);
  EXPECT_EQ(record.hintsUsed, 2u);
  EXPECT_EQ(record.undosUsed, 17u);
  EXPECT_STREQ(record.givens, kGivens);

  // The record of the first line is used again, so parsing has to overwrite what it held.
  ASSERT_TRUE(ParseHistoryLine(kSolved.data(), kSolved.size(), &record));
  // The sign covers the minutes too: -05:30 is -(5 * 60 + 30) = -330, not -270.
  EXPECT_EQ(record.ended.utcOffsetMinutes, -330);
  EXPECT_EQ(record.symmetryType, 5);
  EXPECT_EQ(record.ending, GameEnding::kSolvedBySolve);
}

// Every rating the engine names is a value of the column, so a level it gains later needs
// no change of the file.
TEST(HistoryLine, WritesWhatItReadsForEveryRating) {
  // Ratings must be numbered from 0 without gaps, and RatingName must give an empty string after
  // the last, or this loop stops early or runs on.
  for (unsigned i = 0; RatingName(PuzzleRating(i))[0] != '\0'; ++i) {
    HistoryRecord record;
    ASSERT_TRUE(ParseHistoryLine(kGood.data(), kGood.size(), &record));
    record.rating = PuzzleRating(i);
    const std::string line = FormatHistoryLine(record);
    HistoryRecord read;
    ASSERT_TRUE(ParseHistoryLine(line.data(), line.size(), &read)) << line;
    EXPECT_EQ(read.rating, record.rating) << line;
    // Equal text, not just equal fields: a record has one written form.
    EXPECT_EQ(FormatHistoryLine(read), line);
  }
  for (const std::string& line : {kGood, kSolved}) {
    HistoryRecord read;
    ASSERT_TRUE(ParseHistoryLine(line.data(), line.size(), &read));
    EXPECT_EQ(FormatHistoryLine(read), line);
  }
}

TEST(HistoryLine, RefusesWhatIsNotExactlyARecord) {
  // Changes the first match in a copy of kGood. The text looked for must occur there, as replace
  // throws when find comes back with npos.
  auto replaced = [](const std::string& from, const std::string& to) {
    std::string line = kGood;
    return line.replace(line.find(from), from.size(), to);
  };
  const std::string cases[] = {
      "",
      kGood + ",extra",                                  // a column too many
      kGood.substr(0, kGood.rfind(',')),                 // one too few
      kGood.substr(0, kGood.size() - 1),                 // 80 givens
      kGood + "1",                                       // 82
      replaced("53..", "50.."),                          // 0 is no given
      replaced("rotational", "Rotational"),
      replaced("hard,", "medium,"),
      replaced("moderate", "brutal"),                    // no rating of the engine's
      replaced("player", "nobody"),
      replaced(",754,", ",-754,"),
      replaced(",754,", ",7x4,"),
      replaced(",754,", ",1000000000,"),                 // past the largest count
      replaced(",754,", ",,"),
      replaced(",2,17,", ",2, 17,"),
      replaced("2027-01-05", "2027-02-30"),
      replaced("2027-01-05", "2027-13-05"),
      replaced("23:41:07", "24:41:07"),
      replaced("23:41:07", "23:60:07"),
      replaced("+01:00", "+24:00"),
      replaced("+01:00", "Z"),
      replaced("T23", " 23"),
      replaced("moderate", "mod\xC3\xA9rate"),           // UTF-8, but no rating
      replaced("moderate", "mod\xFF" "rate"),            // not UTF-8
      replaced("2027", "\"2027") + "\"",                 // a quoted field
  };
  for (const std::string& line : cases) {
    HistoryRecord record;
    EXPECT_FALSE(ParseHistoryLine(line.data(), line.size(), &record)) << line;
  }
  HistoryRecord record;
  // Eight valid columns and an empty ninth: the givens may not be left out, even when the comma
  // before them is there.
  const std::string noGivens = "2024-02-29T00:00:00+00:00,central,normal,easy,0,player,0,0,";
  EXPECT_FALSE(ParseHistoryLine(noGivens.data(), noGivens.size(), &record));
  // 2024 is a leap year, so 29 February is accepted: the day is checked against its month and
  // year.
  const std::string leapDay = replaced("2027-01-05", "2024-02-29");
  EXPECT_TRUE(ParseHistoryLine(leapDay.data(), leapDay.size(), &record));
}

TEST(HistoryFileBytes, ReadsATableOfFiles) {
  // Forty characters end inside the third column, after "har" of "hard".
  const std::string torn = kGood.substr(0, 40);
  // Every column is there, but only 51 of the 81 givens.
  const std::string tornInGivens = kGood.substr(0, kGood.size() - 30);
  struct Case {
    const char* what;
    std::string text;
    HistoryProblem problem;
    size_t records, tornLines, problemLine;
    bool endsMidLine;
  } cases[] = {
      {"empty", "", HistoryProblem::kNone, 0, 0, 0, false},
      {"header only", kHeader, HistoryProblem::kNone, 0, 0, 0, false},
      {"header without its line end", kHistoryHeader, HistoryProblem::kNone, 0, 0, 0, true},
      {"two records", kHeader + kGood + "\n" + kSolved + "\n", HistoryProblem::kNone, 2, 0, 0, false},
      {"CR LF", std::string(kHistoryHeader) + "\r\n" + kGood + "\r\n" + kSolved + "\r\n", HistoryProblem::kNone, 2,
       0, 0, false},
      {"byte-order mark", "\xEF\xBB\xBF" + kHeader + kGood + "\n", HistoryProblem::kNone, 1, 0, 0, false},
      {"last record without its line end", kHeader + kGood + "\n" + kSolved, HistoryProblem::kNone, 2, 0, 0, true},
      {"torn last line", kHeader + kGood + "\n" + torn, HistoryProblem::kNone, 1, 1, 0, true},
      {"torn in the givens", kHeader + kGood + "\n" + tornInGivens, HistoryProblem::kNone, 1, 1, 0, true},
      {"torn to zero bytes", kHeader + kGood + "\n" + std::string(30, '\0'), HistoryProblem::kNone, 1, 1, 0, true},
      {"torn line, then a record after it", kHeader + torn + "\n" + kGood + "\n", HistoryProblem::kNone, 1, 1, 0,
       false},
      {"torn, zeros then a record", kHeader + kGood.substr(0, 12) + std::string(9, '\0') + "\n" + kSolved + "\n",
       HistoryProblem::kNone, 1, 1, 0, false},
      {"foreign", "name,score\nann,12\n", HistoryProblem::kNotOurs, 0, 0, 1, false},
      {"a header cut short", std::string(kHistoryHeader).substr(0, 20), HistoryProblem::kNotOurs, 0, 0, 1, false},
      {"a byte-order mark alone", "\xEF\xBB\xBF", HistoryProblem::kNotOurs, 0, 0, 1, false},
      {"a picture", "\x89PNG\r\n\x1a\n", HistoryProblem::kNotOurs, 0, 0, 1, false},
      {"header in other words", "Ended,Type\n", HistoryProblem::kNotOurs, 0, 0, 1, false},
      {"wrong column count", kHeader + kGood + ",5\n" + kSolved + "\n", HistoryProblem::kDamaged, 0, 0, 2, false},
      {"a damaged line between two records", kHeader + kGood + "\n" + "garbage\n" + kSolved + "\n",
       HistoryProblem::kDamaged, 0, 0, 3, false},
      {"not UTF-8", kHeader + kGood + "\n" + "2027-01-05T23:41:07+01:00,rot\xE9" "tional\n", HistoryProblem::kDamaged,
       0, 0, 3, false},
      {"a damaged last line", kHeader + kGood + "\nhello", HistoryProblem::kDamaged, 0, 0, 3, false},
  };
  // The table draws the line between torn and damaged: the beginning of a record broken off, or
  // zero bytes in its place, is skipped and counted, even with records after it. Text that no
  // broken-off record could leave makes the whole file damaged, even as its last line.
  for (const Case& c : cases) {
    const HistoryReading reading = Decode(c.text);
    EXPECT_EQ(reading.problem, c.problem) << c.what;
    EXPECT_EQ(reading.records.size(), c.records) << c.what;
    EXPECT_EQ(reading.tornLines, c.tornLines) << c.what;
    EXPECT_EQ(reading.problemLine, c.problemLine) << c.what;
    // Where a file ends matters only if it can be appended to, so a refused file's value is left
    // open.
    if (c.problem == HistoryProblem::kNone) {
      EXPECT_EQ(reading.endsMidLine, c.endsMidLine) << c.what;
    }
  }
}

TEST(HistoryFileBytes, AFileAboveTheLimitIsRefusedUnread) {
  std::string huge = kHeader;
  while (huge.size() <= kMaxHistoryFileBytes) huge += kGood + "\n";
  EXPECT_EQ(Decode(huge).problem, HistoryProblem::kTooBig);
  // Cutting at the limit most likely splits a line, so the next step drops the rest back to the
  // last line end. What remains is whole lines within the limit.
  huge.resize(kMaxHistoryFileBytes);
  huge.resize(huge.rfind('\n') + 1);
  const HistoryReading atTheLimit = Decode(huge);
  EXPECT_EQ(atTheLimit.problem, HistoryProblem::kNone);
  // A line of kGood takes 149 bytes with its line end, so this also holds the limit above 14.9
  // million bytes.
  EXPECT_GT(atTheLimit.records.size(), 100000u);
}

TEST(HistoryFileBytes, PrintsTheRecordsAsTheGameWritesThem) {
  const HistoryReading reading =
      Decode(std::string(kHistoryHeader) + "\r\n" + kGood + "\r\n" + kGood.substr(0, 30) + "\n" + kSolved);
  // The input mixes CR LF with LF, has a torn line and lacks the last line end. The output has LF
  // throughout, no torn line, and a line end after the last record.
  EXPECT_EQ(FormatHistoryCsv(reading), kHeader + kGood + "\n" + kSolved + "\n");
  // Without records the header still comes out, so the result is itself a history file that can be
  // read.
  EXPECT_EQ(FormatHistoryCsv(HistoryReading()), kHeader);
}

}  // namespace
