/*
 * Checks how a local moment is built from a pair of broken-down times, local and UTC, and how a
 * date becomes a day number. Those tests use fixed dates and do not depend on the machine's time
 * zone; the last one alone reads the system clock.
 */
#include "io/local_date_time.h"

#include <gtest/gtest.h>

namespace {

std::tm Broken(int year, int month, int day, int hour, int minute, int second) {
  // std::tm counts years from 1900 and months from 0. Weekday and day of the year stay 0 here, so
  // an offset across midnight has to come from the date itself.
  std::tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// The offset is the local clock's lead on UTC, over a change of day, month and year.
TEST(LocalDateTime, TheOffsetIsHowFarTheLocalClockIsAheadOfUtc) {
  struct Case {
    std::tm local, utc;
    int offset;
  } cases[] = {
      {Broken(2027, 1, 5, 23, 41, 7), Broken(2027, 1, 5, 22, 41, 7), 60},
      {Broken(2027, 1, 1, 0, 30, 0), Broken(2026, 12, 31, 23, 30, 0), 60},
      {Broken(2026, 12, 31, 18, 0, 0), Broken(2027, 1, 1, 0, 0, 0), -360},
      {Broken(2027, 3, 1, 5, 15, 0), Broken(2027, 2, 28, 23, 45, 0), 330},
      {Broken(2027, 6, 1, 12, 0, 0), Broken(2027, 6, 1, 12, 0, 0), 0},
  };
  for (const Case& c : cases) {
    const LocalDateTime moment = LocalDateTimeOf(c.local, c.utc);
    EXPECT_EQ(moment.utcOffsetMinutes, c.offset);
    EXPECT_EQ(moment.year, c.local.tm_year + 1900);
    EXPECT_EQ(moment.month, c.local.tm_mon + 1);
    EXPECT_EQ(moment.day, c.local.tm_mday);
    EXPECT_EQ(moment.hour, c.local.tm_hour);
    EXPECT_EQ(moment.minute, c.local.tm_min);
  }
  // std::tm allows second 60, but the moment keeps to 0 to 59.
  EXPECT_EQ(LocalDateTimeOf(Broken(2016, 12, 31, 23, 59, 60), Broken(2016, 12, 31, 23, 59, 60)).second, 59)
      << "a leap second";
}

TEST(LocalDateTime, DayNumbersCountFromTheEpochThroughLeapYears) {
  EXPECT_EQ(LocalDayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(LocalDayNumber({1969, 12, 31}), -1);
  EXPECT_EQ(LocalDayNumber({2000, 3, 1}) - LocalDayNumber({2000, 2, 28}), 2);
  EXPECT_EQ(LocalDayNumber({2100, 3, 1}) - LocalDayNumber({2100, 2, 28}), 1);
  // 57 years of 365 days, 14 leap days and 4 days of January: 20805 + 14 + 4.
  EXPECT_EQ(LocalDayNumber({2027, 1, 5}), 20823);
}

// The system's clock gives a valid moment whose offset is one a time zone can have.
TEST(LocalDateTime, NowIsAValidMoment) {
  const LocalDateTime now = CurrentLocalDateTime();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_LE(now.hour, 23);
  EXPECT_LE(now.utcOffsetMinutes, 14 * 60);
  EXPECT_GE(now.utcOffsetMinutes, -12 * 60);
}

}  // namespace
