#include "kalup/real_date.h"

#include <cmath>

#include "common/exact_arithmetic.h"
#include "common/number_reading.h"
#include "common/star_date_text.h"
#include "kalup/month_split.h"

namespace stardate::kalup {

std::optional<StarYear> ReadStarDate(std::string_view text) {
  const auto reading = ReadRealNumber(text);
  if (reading.ok()) return SplitStarDate(reading.value);
  return ReadStarDateText(text);
}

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
