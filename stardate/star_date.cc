#include "stardate/star_date.h"

#include <cmath>

#include "stardate/exact_arithmetic.h"

namespace stardate {

double HoursInYear(Year year) {
  return (IsLeapYear(year) ? DaysInLeapYear : DaysInCommonYear) * HoursPerDay;
}

double YearPart(DateRecord date, HourOfDay hour) {
  const DateRecord jan1{1, January, date.year};
  const double dayOfYear = DayNumber(date) - DayNumber(jan1) + 1;
  return YearPartOfHours(date.year, (dayOfYear - 1) * HoursPerDay + hour);
}

double YearPartOfHours(Year year, double hoursIntoYear) {
  const double scale = StarUnitsPerYear / HoursInYear(year);
  // Kept in this order: multiplying by the rounded scale gives, for about
  // one hour in four, a different last bit than dividing by the hours of
  // the year would, and kalup's split of an unrounded part (and so its
  // minute) rests on that bit.
  return hoursIntoYear * scale;
}

double HoursOfYearPart(double yearPart, double hoursInYear) {
  return (yearPart * hoursInYear) / StarUnitsPerYear;
}

double StarDateOfYearPart(Year year, double yearPart) {
  return (year - StarEpochYear) * StarUnitsPerYear + yearPart;
}

YearAndPart YearAndPartFrom(int64_t yearsFromEpoch, double part) {
  if (part < 0) {
    --yearsFromEpoch;
    part += StarUnitsPerYear;
  }
  if (part >= StarUnitsPerYear) {
    ++yearsFromEpoch;
    part -= StarUnitsPerYear;
  }
  return {StarEpochYear + yearsFromEpoch, part};
}

YearAndPart SplitStarDate(double starDate) {
  const double count = std::floor(starDate / StarUnitsPerYear);
  if (!(std::fabs(count) < static_cast<double>(BeyondEveryYear))) {
    return {count < 0 ? -BeyondEveryYear : BeyondEveryYear, 0};
  }
  return YearAndPartFrom(static_cast<int64_t>(count), starDate - count * StarUnitsPerYear);
}

bool InDateRange(const YearAndPart& star) { return InYearRange(star.year); }

}  // namespace stardate
