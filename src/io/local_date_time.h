#pragma once
#include <cstdint>
#include <ctime>

// A moment as the player's clock showed it, with that clock's offset from UTC: the local
// date decides which day a game counts for, wherever the player was.
struct LocalDateTime {
  int16_t year = 2000;  // 1..9999
  uint8_t month = 1;    // 1..12
  uint8_t day = 1;      // 1..the month's length
  uint8_t hour = 0;     // 0..23
  uint8_t minute = 0;   // 0..59
  uint8_t second = 0;   // 0..59
  int16_t utcOffsetMinutes = 0;  // local time minus UTC, -23:59..+23:59
};

// Days from 1970-01-01 to the local date of `moment` (its time and offset play no part).
int64_t LocalDayNumber(const LocalDateTime& moment);
// The moment whose local fields are `local` and whose offset is how far `local` is ahead
// of `utc`, the same instant broken down in UTC (as localtime and gmtime give them).
LocalDateTime LocalDateTimeOf(const std::tm& local, const std::tm& utc);
// The system clock's moment now, in the system's time zone.
LocalDateTime CurrentLocalDateTime();
