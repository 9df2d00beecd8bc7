#include "kalup/real_date.h"

#include <cmath>

#include "stardate/exact_arithmetic.h"
#include "stardate/star_date.h"
#include "kalup/month_split.h"

namespace stardate::kalup {

RealDate ToRealDate(int16_t year, double yearPart) {
  const YearHours hours = BuildMonthEnds(year);
  const double hoursIntoYear = (yearPart * hours.hoursInYear) / kStarUnitsPerYear;
  const MonthStart month = FindMonth(hours.monthEnds, hoursIntoYear);
  const MonthSplit split = SplitMonth(month, hoursIntoYear);
  const double wholeHour = std::trunc(split.hourOfDay);
  const double minuteFraction = split.hourOfDay - wholeHour;
  return {year, month.month, split.day, static_cast<int32_t>(wholeHour),
          static_cast<int32_t>(std::nearbyint(minuteFraction * 60))};
}

}  // namespace stardate::kalup
