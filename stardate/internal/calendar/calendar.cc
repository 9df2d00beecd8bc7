/*
 * Turns a date into a serial day count.
 */
#include "stardate/internal/calendar/calendar.h"

#include <cstdint>

namespace stardate {

int32_t DayNumber(DateRecord date) {
  // The 1970 bases cancel, leaving days since year 1 began.
  return static_cast<int32_t>(DaysToNewYear(date.year) - DaysToNewYear(1) + DayOfYear(date));
}

}  // namespace stardate
