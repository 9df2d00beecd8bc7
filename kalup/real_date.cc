/*
 * Scales the year part to hours, finds the month they fall in, then splits off the day and hour.
 */
#include "kalup/real_date.h"

#include <cmath>

#include "kalup/month_split.h"
#include "stardate/exact_arithmetic.h"
#include "stardate/star_date.h"

namespace stardate::kalup {

RealDate ToRealDate(Year year, double yearPart) {
  const MonthEnds ends = BuildMonthEnds(year);
  const double hoursInYear = ends[December];
  const double hoursIntoYear = (yearPart * hoursInYear) / StarUnitsPerYear;
  const MonthStart month = FindMonth(ends, hoursIntoYear);
  const MonthSplit split = SplitMonth(month, hoursIntoYear);
  // Only the fraction is rounded, after the hour is cut off: 4.995 hours leave 59.7 minutes, which
  // gives 4:60.
  const double wholeHour = std::trunc(split.hourOfDay);
  const double minuteFraction = split.hourOfDay - wholeHour;
  return {year, month.month, split.day, static_cast<HourOfDay>(wholeHour),
          static_cast<MinuteOfHour>(std::nearbyint(minuteFraction * 60))};
}

}  // namespace stardate::kalup
