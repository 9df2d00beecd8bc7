// From a star date to the calendar year, month, day, hour and minute.
#ifndef KALUP_REAL_DATE_H_
#define KALUP_REAL_DATE_H_

#include <cstdint>

#include "calendar/calendar.h"

namespace stardate::kalup {

struct RealDate {
  Year year;
  MonthOfYear month;
  DayOfMonth day;  // one past the month's length on its end mark
  HourOfDay hour;
  MinuteOfHour minutes;  // rounded, and the hour is not carried: 60 stays 60
};

// The calendar date and clock time of a year part in a year that is within
// the date range. The minutes are rounded to the nearest minute, exact halves
// to the even one; the hour is not carried, so star date 0.57 is 4:60.
//   ToRealDate(2364, 153.7) -> February 26, 2364, 6:06
// Surprise: an instant exactly on a month's last hour mark stays in that
// month, one day past its end: 744 hours into a year is January 32, 0:00.
RealDate ToRealDate(Year year, double yearPart);

}  // namespace stardate::kalup

#endif  // KALUP_REAL_DATE_H_
