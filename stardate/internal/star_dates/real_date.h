// Turns a star date into the calendar year, month, day, hour and minute.
#ifndef STARDATE_INTERNAL_STAR_DATES_REAL_DATE_H_
#define STARDATE_INTERNAL_STAR_DATES_REAL_DATE_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "stardate/internal/calendar/calendar.h"

namespace stardate {

struct RealDate {
  Year year;
  MonthOfYear month;
  DayOfMonth day;  // one past the month's length on its end mark
  HourOfDay hour;
  MinuteOfHour minutes;  // rounded, and the hour is not carried: 60 stays 60
};

// ToRealDate gives the calendar date and clock time of a year part in a year that is within
// the date range. The minutes are rounded to the nearest minute, exact halves
// to the even one; the hour is not carried, so star date 0.57 is 4:60.
//   ToRealDate(2364, 153.7) -> February 26, 2364, 6:06
// Surprise: an instant exactly on a month's last hour mark stays in that
// month, one day past its end: 744 hours into a year is January 32, 0:00.
RealDate ToRealDate(Year year, double yearPart);

// RealDateSentence gives the words kalup writes for a real date after "Star date <argument> is ":
//   "February 26, 2364, at 6:06 o'clock."
// The minutes have two digits and the hour none to spare: "4:60", "23:05".
std::string RealDateSentence(const RealDate& date);

// WriteRealDateSentence writes the same words at `at`, which has room for
// LongestRealDateSentence characters (the longest, "September 32, -32768,
// at 23:60 o'clock.", has 39); returns the end of what was written.
// Nothing past that end is touched, so room for the sentence itself is
// enough when its length is known to be less.
inline constexpr size_t LongestRealDateSentence = 48;
char* WriteRealDateSentence(char* at, const RealDate& date);

// It also writes the same words from the fields one by one, for a time that is not a
// RealDate's, such as one carried into the year 32768.
char* WriteRealDateSentence(char* at, int64_t year, MonthOfYear month, int day, int hour,
                            int minutes);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_STAR_DATES_REAL_DATE_H_
