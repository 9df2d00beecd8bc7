#include "kalup/real_date.h"

#include <cmath>

#include "common/exact_arithmetic.h"
#include "common/number_reading.h"
#include "kalup/month_split.h"

StarYear SplitStarDate(double starDate) {
  const double count = std::floor(starDate / 1000);
  if (!(std::fabs(count) < static_cast<double>(kBeyondEveryYear))) {
    return {count < 0 ? -kBeyondEveryYear : kBeyondEveryYear, 0};
  }
  return StarYearFrom(static_cast<int64_t>(count), starDate - count * 1000);
}

std::optional<StarYear> ReadStarDate(std::string_view text) {
  const auto reading = ReadRealNumber(text);
  if (reading.ok()) return SplitStarDate(reading.value);
  return ReadStarDateText(text);
}

bool InDateRange(const StarYear& star) {
  return star.year >= INT16_MIN && star.year <= INT16_MAX;
}

RealDate ToRealDate(int16_t year, double yearPart) {
  const YearHours hours = BuildMonthEnds(year);
  const double hoursIntoYear = (yearPart * hours.hoursInYear) / 1000;
  const MonthStart month = FindMonth(hours.monthEnds, hoursIntoYear);
  const MonthSplit split = SplitMonth(month, hoursIntoYear);
  const double wholeHour = std::trunc(split.hourOfDay);
  const double minuteFraction = split.hourOfDay - wholeHour;
  return {year,
          month.month,
          split.monthText,
          split.day,
          static_cast<int32_t>(wholeHour),
          static_cast<int32_t>(std::nearbyint(minuteFraction * 60))};
}
