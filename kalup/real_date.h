// From a star date to the calendar year, month, day, hour and minute.
#ifndef KALUP_REAL_DATE_H_
#define KALUP_REAL_DATE_H_

#include <cstdint>

#include "calendar/calendar.h"

namespace stardate::kalup {

struct RealDate {
  int16_t year;
  MonthOfYear month;
  int32_t day;      // day of the month
  int32_t hour;     // hour of the day, 0..23
  int32_t minutes;  // 0..60: rounded, and the hour is not carried
};

// The calendar date and clock time of a year part in a year that is within
// the date range. The minutes are rounded to the nearest minute, exact halves
// to the even one; the hour is not carried, so star date 0.57 is 4:60.
//   ToRealDate(2364, 153.7) -> February 26, 2364, 6:06
// Surprise: an instant exactly on a month's last hour mark stays in that
// month, one day past its end: 744 hours into a year is January 32, 0:00.
RealDate ToRealDate(int16_t year, double yearPart);

}  // namespace stardate::kalup

#endif  // KALUP_REAL_DATE_H_
