// The local date and time from the real-time clock.
#include "platform/local_time.h"

#include <ctime>

namespace zr {

LocalDateTime LocalDateTimeNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  localtime_r(&ts.tv_sec, &tm);
  LocalDateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.weekday = tm.tm_wday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.hundredths = static_cast<int>(ts.tv_nsec / 10'000'000);
  t.microsInHundredth = static_cast<int>(ts.tv_nsec % 10'000'000 / 1000);
  return t;
}

}  // namespace zr
