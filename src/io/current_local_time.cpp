/*
 * Splits one clock reading into local and UTC fields, so both describe the same instant.
 */
#include <ctime>

#include "io/local_date_time.h"

LocalDateTime CurrentLocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local = {};
  std::tm utc = {};
  localtime_r(&now, &local);
  gmtime_r(&now, &utc);
  return LocalDateTimeOf(local, utc);
}
