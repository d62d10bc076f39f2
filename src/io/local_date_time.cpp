#include "io/local_date_time.h"

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to the proleptic Gregorian date; months 1..12.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The fields of `t` read as a UTC time, in seconds from 1970.
int64_t SecondsAsIfUtc(const std::tm& t) {
  return DaysFromCivil(int64_t(t.tm_year) + 1900, t.tm_mon + 1, t.tm_mday) * kSecondsPerDay +
         int64_t(t.tm_hour) * 3600 + int64_t(t.tm_min) * kSecondsPerMinute + t.tm_sec;
}

}  // namespace

int64_t LocalDayNumber(const LocalDateTime& moment) { return DaysFromCivil(moment.year, moment.month, moment.day); }

LocalDateTime LocalDateTimeOf(const std::tm& local, const std::tm& utc) {
  LocalDateTime moment;
  moment.year = int16_t(local.tm_year + 1900);
  moment.month = uint8_t(local.tm_mon + 1);
  moment.day = uint8_t(local.tm_mday);
  moment.hour = uint8_t(local.tm_hour);
  moment.minute = uint8_t(local.tm_min);
  // A leap second shows as the minute's last one.
  moment.second = uint8_t(local.tm_sec > 59 ? 59 : local.tm_sec);
  moment.utcOffsetMinutes = int16_t((SecondsAsIfUtc(local) - SecondsAsIfUtc(utc)) / kSecondsPerMinute);
  return moment;
}
