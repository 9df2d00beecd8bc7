#include "stardate/internal/calendar/calendar.h"

namespace stardate {

int32_t DayNumber(DateRecord date) {
  const int32_t y = int32_t{date.year} - 1;
  int32_t n = date.day + DaysBeforeMonth[static_cast<size_t>(date.month)];
  n += 365 * y;
  n += (y / 4 - y / 100) + y / 400;
  if (date.month > February && IsLeapYear(date.year)) {
    n += 1;
  }
  return n;
}

}  // namespace stardate
