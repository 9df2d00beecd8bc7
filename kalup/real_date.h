// From a star date to the calendar year, month, day, hour and minute.
#ifndef KALUP_REAL_DATE_H_
#define KALUP_REAL_DATE_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/calendar.h"
#include "common/star_date_text.h"

// Splits a star date with the year rounded down, so that a star date below
// zero lands in a year before 2323 with the part counting forward:
//   41153.7 -> {2364, 153.7}   -0.5 -> {2322, 999.5}   -1e-14 -> {2323, 0}
// Should rounding leave a part of 1000, the instant is the first of the
// next year. Star dates from zero up split as year 2323 + trunc(s / 1000).
StarYear SplitStarDate(double starDate);

// Reads a star date typed on the command line: a real number (leading
// blanks allowed), or the text temvo prints (ReadStarDateText):
//   "41153.7" -> {2364, 153.7}     "-327,277.44" -> {1996, 277.44}
// nullopt for anything else: "41153,7", "1,23", "abc", "1e64", "" and
// "1 " (trailing blanks) are not star dates.
std::optional<StarYear> ReadStarDate(std::string_view text);

// True when the year fits the 16-bit years a date holds, -32768..32767.
bool InDateRange(const StarYear& star);

struct RealDate {
  int16_t year;
  MonthOfYear month;
  std::string_view monthText;
  double day;       // day of the month, a whole value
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

#endif  // KALUP_REAL_DATE_H_
