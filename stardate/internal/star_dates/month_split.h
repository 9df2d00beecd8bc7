// Locates an instant inside a year by hours: the hour at which each month
// ends, the month that holds a number of hours, and the day and hour in it.
#ifndef STARDATE_INTERNAL_STAR_DATES_MONTH_SPLIT_H_
#define STARDATE_INTERNAL_STAR_DATES_MONTH_SPLIT_H_

#include <array>
#include <cstdint>

#include "stardate/internal/calendar/calendar.h"

namespace stardate {

// MonthEnds[m] is the hour, counted from the start of the year, at which
// month m ends: 744 at MonthEnds[January], ..., the year's hours, 8760 or
// 8784, at MonthEnds[December].
using MonthEnds = std::array<uint16_t, 12>;

// BuildMonthEnds gives the month-end marks of `year`: 744 for January in every year, 1416 for
// February (1440 in a leap year), ..., 8760 (8784) for December.
const MonthEnds& BuildMonthEnds(Year year);

struct MonthStart {
  MonthOfYear month;
  uint16_t start;  // hours from the start of the year to the 1st
};

// FindMonth gives the month m whose marks hold `hoursIntoYear`: the end of the month before
// < h <= MonthEnds[m], with that end as its start (0 for January). Only
// the marks of January to November are tested, each with a strict "greater
// than", so what lies past November's end is December whatever the year's
// length, and NaN is January.
//   FindMonth(ends, 744.0048) -> February, start 744
// Surprise: a value exactly on a mark belongs to the earlier month, so 744.0
// is still January. Anything up to 744, negative values too, is January.
MonthStart FindMonth(const MonthEnds& monthEnds, double hoursIntoYear);

struct MonthSplit {
  DayOfMonth day;    // 1.., one past the month's length on its end mark
  double hourOfDay;  // hour of the day with its fraction, 0 <= h < 24
};

// Splits the hours past the month's start into a day of the month and the
// hour of the day: day = trunc((h - start) / 24 + 1), and the hour is
// (24 + h) - (day * 24 + start), in that grouping (24 being the hours of a
// day). For hours within the year of the month.
//   February (start 744) at 1346.41 hours -> day 26, hour 2.41
// For hours from the month's start up the hour is below 24 even where
// rounding would leave 24: a day's end counts as the next day's hour 0.
// Just past a day's end rounding can leave the hour a hair below 0 (about
// -1.4e-14 at 95.99999999999999 hours into January, which is day 5): it
// still reads as hour 0, minute 0, never as -0 or minute -1.
// Surprise: on a mark the day runs one past the month's length at hour 0:
// January at exactly 744 hours is day 32.
MonthSplit SplitMonth(MonthStart month, double hoursIntoYear);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_STAR_DATES_MONTH_SPLIT_H_
