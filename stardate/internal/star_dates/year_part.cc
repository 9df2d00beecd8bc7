#include "stardate/internal/star_dates/year_part.h"

#include <cmath>
#include <cstddef>

#include "stardate/internal/star_dates/exact_arithmetic.h"

namespace stardate {

double HoursInYear(Year year) {
  return (IsLeapYear(year) ? DaysInLeapYear : DaysInCommonYear) * HoursPerDay;
}

namespace {

// PartOfHours is the one product of a year part: the hours into the year times the scale,
// StarUnitsPerYear / HoursInYear(year), of that kind of year, divided once
// by the compiler (rounded as the division at run time is) rather than on
// every call.
double PartOfHours(double hoursIntoYear, bool leap) {
  static constexpr double Scales[2] = {StarUnitsPerYear / (DaysInCommonYear * HoursPerDay),
                                       StarUnitsPerYear / (DaysInLeapYear * HoursPerDay)};
  // The product is kept in this order: multiplying by the rounded scale gives, for about
  // one hour in four, a different last bit than dividing by the hours of
  // the year would, and kalup's split of an unrounded part (and so its
  // minute) rests on that bit.
  return hoursIntoYear * Scales[leap ? 1 : 0];
}

// YearPartOfHours and StarDateOfYearPart, for the loops below as well: a
// call to an exported function is not inlined in a shared object, which
// may replace it.
double PartOfHoursIn(Year year, double hoursIntoYear) {
  return PartOfHours(hoursIntoYear, IsLeapYear(year));
}
double StarDateOfPart(Year year, double yearPart) {
  return (year - StarEpochYear) * StarUnitsPerYear + yearPart;
}

}  // namespace

double YearPart(DateRecord date, HourOfDay hour) {
  const bool leap = IsLeapYear(date.year);
  const double dayOfYear = DayOfYear(date, leap);
  return PartOfHours((dayOfYear - 1) * HoursPerDay + hour, leap);
}

double YearPartOfHours(Year year, double hoursIntoYear) {
  return PartOfHoursIn(year, hoursIntoYear);
}

void YearPartsOfHours(const Year* years, const double* hoursIntoYear, size_t count, double* parts) {
  for (size_t i = 0; i < count; ++i) parts[i] = PartOfHoursIn(years[i], hoursIntoYear[i]);
}

double HoursOfYearPart(double yearPart, double hoursInYear) {
  return (yearPart * hoursInYear) / StarUnitsPerYear;
}

double StarDateOfYearPart(Year year, double yearPart) { return StarDateOfPart(year, yearPart); }

void StarDatesOfYearParts(const Year* years, const double* yearParts, size_t count,
                          double* starDates) {
  for (size_t i = 0; i < count; ++i) starDates[i] = StarDateOfPart(years[i], yearParts[i]);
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
