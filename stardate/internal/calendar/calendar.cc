#include "stardate/internal/calendar/calendar.h"

#include <cstdint>

namespace stardate {

int32_t DayNumber(DateRecord date) {
  const int64_t before = int64_t{date.year} - 1;
  // Before the year 1 each of the three divisions of the leap days,
  // rounded toward zero, is one more than the cycles' rounding down where
  // it leaves a remainder.
  const int64_t towardZero =
      before < 0 ? int64_t{before % 4 != 0} - (before % 100 != 0) + (before % 400 != 0) : 0;
  return static_cast<int32_t>(DaysToNewYear(date.year) - DaysToNewYear(1) + DayOfYear(date) +
                              towardZero);
}

}  // namespace stardate
