/*
 * Turns a date into a running day count, where consecutive dates differ by one, and a month
 * counted from 0 into its English name.
 */
#include "calendar/calendar.h"

namespace stardate {

bool IsLeapYear(Year year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DayNumber(DateRecord date) {
  const int32_t y = int32_t{date.year} - 1;
  int32_t n = date.day + DaysBeforeMonth[static_cast<size_t>(date.month)];
  n += 365 * y;
  // Leap days in the y full years before this one: for 2000, y is 1999 and 499 - 19 + 4 gives 484.
  n += (y / 4 - y / 100) + y / 400;
  if (date.month > February && IsLeapYear(date.year)) {
    n += 1;
  }
  return n;
}

std::string_view MonthName(MonthOfYear month) {
  static constexpr std::string_view Names[12] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
  return Names[static_cast<size_t>(month)];
}

}  // namespace stardate
