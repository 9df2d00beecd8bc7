// Defines star dates: the scale, and the split of a star date into a calendar
// year and its year part. The text temvo prints for one is in
// stardate/internal/star_dates/star_date_text.h.
//
// A star date counts 1000 units per calendar year from the first instant of
// 1 January 2323, the StarEpochYear: star date 0 is that instant, each
// further 1000 is one year later, and what is left after the thousands is
// the year part, the share of the year elapsed in thousandths of that
// year's hours (8760, or 8784 in a leap year).
//
// A worked example: 13:00 on 11 April 1996. 1996 is a leap year of 8784
// hours, and 101 days and 13 hours, 2437 hours, have passed since 1
// January: the year part is 2437 * 1000 / 8784 = 277.436... The years since
// 2323 are -327, so the text is "-327,277.44". Read back, that text is 1996
// with 277.44 thousandths of it gone, and kalup shows it as April 11, 1996,
// at 13:02: two decimals of a year part are worth up to 2.6 minutes.
//
// Surprises, all of them kept on purpose:
// - Before 2323 only the year count is negative; the year part still counts
//   forward from 1 January. "-327,277.44" is the star date -326722.56, not
//   -327277.44.
// - Minutes are rounded and the hour is not carried: half a minute or less
//   before an hour shows as minute 60 of the hour before (star date 0.57 is
//   January 1, 2323, at 4:60).
// - An instant exactly on a month's last hour mark stays in that month, as
//   a day past its end: 744 hours into a year is January 32 at 0:00.
// - A day past a month's end counts on into the next month: temvo's
//   2-31-1900 is the star date of 3 March 1900.
#ifndef STARDATE_INTERNAL_STAR_DATES_YEAR_PART_H_
#define STARDATE_INTERNAL_STAR_DATES_YEAR_PART_H_

#include <cstddef>
#include <cstdint>

#include "stardate/internal/calendar/calendar.h"

namespace stardate {

// StarEpochYear is the year of star date 0 (its first instant); each later year adds 1000.
inline constexpr Year StarEpochYear = 2323;

// StarUnitsPerYear is the units of star date in one calendar year, whatever its length.
inline constexpr double StarUnitsPerYear = 1000;

// HoursInYear gives the hours of `year`: 8760, or 8784 in a leap year.
//   HoursInYear(2323) == 8760   HoursInYear(1996) == 8784
double HoursInYear(Year year);

// A YearAndPart is a star date as a calendar year and its year part, 0 <= yearPart < 1000.
// The year is wide so that a star date far outside the years a date can
// hold is still told apart from one inside them.
struct YearAndPart {
  int64_t year;
  double yearPart;
};

// BeyondEveryYear is a year count no star date reaches within the range a date can hold; the
// readers stop counting there, so that nothing wraps.
inline constexpr int64_t BeyondEveryYear = int64_t{1} << 40;

// Thousandths of the year elapsed at `hour` of `date`, unrounded:
// ((dayOfYear - 1) * 24 + hour) * (1000 / hoursInYear), in that order.
//   YearPart({11, April, 1996}, 13) == 277.436...   (1996 has 8784 hours)
// A day past the month's end counts on into the next month, as DayNumber
// does: {31, February, 1900} is 3 March 1900. The result is below 1000 for
// every date the readers accept (23:00 on 31 December gives 999.89).
double YearPart(DateRecord date, HourOfDay hour);

// Thousandths of `year` elapsed after `hoursIntoYear` hours, unrounded:
// hoursIntoYear * (1000 / hoursInYear), in that order (YearPart's).
//   YearPartOfHours(1996, 2437) == YearPart({11, April, 1996}, 13)
double YearPartOfHours(Year year, double hoursIntoYear);

// YearPartOfHours of each of `count` years and hours, into `parts` (which
// may be `hoursIntoYear` itself): one call for a block of a loop over many
// values, the same bits as a call for each.
//   years {1996, 2323}, hours {2437, 0} -> parts {YearPartOfHours(1996, 2437), 0}
void YearPartsOfHours(const Year* years, const double* hoursIntoYear, size_t count, double* parts);

// HoursOfYearPart gives the hours into a year of `hoursInYear` hours (HoursInYear) of a year
// part, as kalup reads it back: (yearPart * hoursInYear) / 1000, in that
// order.
//   HoursOfYearPart(153.7, 8784) -> 1350.1008...
double HoursOfYearPart(double yearPart, double hoursInYear);

// StarDateOfYearPart gives the star date of a year part of `year`: (year - 2323) * 1000 + yearPart.
//   StarDateOfYearPart(1996, 277.44) -> -326722.56...
double StarDateOfYearPart(Year year, double yearPart);

// StarDateOfYearPart of each of `count` years and parts, into `starDates`
// (which may be `yearParts` itself), the same bits as a call for each.
//   years {1996}, parts {277.44} -> starDates {-326722.56...}
void StarDatesOfYearParts(const Year* years, const double* yearParts, size_t count,
                          double* starDates);

// YearAndPartFrom gives the star year `yearsFromEpoch` after 2323 with `part` thousandths of it,
// where rounding may have left the part just outside 0 <= part < 1000: a
// part of 1000 is the first instant of the next year, one just below 0 the
// last of the year before.
//   YearAndPartFrom(-1, 999.5) == {2322, 999.5}   YearAndPartFrom(0, 1000) == {2324, 0}
YearAndPart YearAndPartFrom(int64_t yearsFromEpoch, double part);

// Splits a star date with the year rounded down, so that a star date below
// zero lands in a year before 2323 with the part counting forward:
//   41153.7 -> {2364, 153.7}   -0.5 -> {2322, 999.5}   -1e-14 -> {2323, 0}
// Should rounding leave a part of 1000, the instant is the first of the
// next year. Star dates from zero up split as year 2323 + trunc(s / 1000).
YearAndPart SplitStarDate(double starDate);

// True when the year is one a date holds, -32768..32767 (InYearRange).
bool InDateRange(const YearAndPart& star);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_STAR_DATES_YEAR_PART_H_
