#include "kalup/month_split.h"

#include <cmath>

#include "stardate/exact_arithmetic.h"
#include "stardate/star_date.h"

namespace stardate::kalup {

namespace {

// The hour at which each month of a common year ends, from the calendar's
// month lengths: 744 for January, ..., 8760 for December.
constexpr MonthEnds CommonYearMonthEnds() {
  MonthEnds ends{};
  for (size_t k = 1; k <= 12; ++k) {
    const auto month = static_cast<size_t>(k - 1);
    ends[k] = static_cast<uint16_t>((DaysBeforeMonth[month] + DaysInMonth[month]) * kHoursPerDay);
  }
  return ends;
}
constexpr MonthEnds kCommonYearMonthEnds = CommonYearMonthEnds();
static_assert(kCommonYearMonthEnds[12] == kDaysInCommonYear * kHoursPerDay);

}  // namespace

YearHours BuildMonthEnds(int16_t year) {
  YearHours hours{kCommonYearMonthEnds, HoursInYear(year)};
  if (IsLeapYear(year)) {
    // The leap day ends February, and every later month a day later.
    for (size_t k = 2; k <= 12; ++k)
      hours.monthEnds[k] = static_cast<uint16_t>(hours.monthEnds[k] + kHoursPerDay);
  }
  return hours;
}

MonthStart FindMonth(const MonthEnds& monthEnds, double hoursIntoYear) {
  for (size_t k = 11; k >= 1; --k) {
    if (hoursIntoYear > monthEnds[k]) {
      // The month that starts at the end of month k (1-based) is month k
      // counted from 0.
      return {static_cast<MonthOfYear>(k), monthEnds[k]};
    }
  }
  return {January, 0};
}

MonthSplit SplitMonth(MonthStart month, double hoursIntoYear) {
  // Both lines keep their grouping as written: regrouped, the same
  // arithmetic rounds differently and some minutes come out one off
  // (-1066.875 gives 14:10 as written, 14:11 as h - start - (day - 1) * 24).
  double day = std::trunc((hoursIntoYear - month.start) / 24 + 1);
  double hourOfDay = (24 + hoursIntoYear) - (day * 24 + month.start);
  // Rounding can leave a value just short of a day's end at hour 24 of the
  // day before; that instant is the next day's hour 0. (A value just past a
  // day's end can come out a hair below 0 on the right day; it prints as
  // 0:00, and the day stays.)
  if (hourOfDay >= 24) {
    day += 1;
    hourOfDay -= 24;
  }
  return {static_cast<int32_t>(day), hourOfDay};
}

}  // namespace stardate::kalup
