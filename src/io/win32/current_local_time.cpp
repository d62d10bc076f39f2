#include <ctime>

#include "io/local_date_time.h"

LocalDateTime CurrentLocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local = {};
  std::tm utc = {};
  localtime_s(&local, &now);
  gmtime_s(&utc, &now);
  return LocalDateTimeOf(local, utc);
}
