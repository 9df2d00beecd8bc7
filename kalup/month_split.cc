#include "kalup/month_split.h"

#include <cmath>

#include "common/exact_arithmetic.h"

namespace {

// Hours of the months March to December.
constexpr uint16_t kLaterMonthHours[10] = {744, 720, 744, 720, 744, 744, 720, 744, 720, 744};

}  // namespace

YearHours BuildMonthEnds(int16_t year) {
  YearHours hours{{}, 8760};
  MonthEnds& ends = hours.monthEnds;
  ends[1] = 744;
  ends[2] = ends[1] + 672;
  if (IsLeapYear(year)) {
    hours.hoursInYear += 24;
    ends[2] += 24;
  }
  for (size_t k = 3; k <= 12; ++k) {
    ends[k] = static_cast<uint16_t>(ends[k - 1] + kLaterMonthHours[k - 3]);
  }
  return hours;
}

MonthStart FindMonth(const MonthEnds& monthEnds, double hoursIntoYear) {
  for (size_t k = 11; k >= 1; --k) {
    if (hoursIntoYear > monthEnds[k]) {
      // The month that starts at the end of month k (1-based) is month k
      // counted from 0.
      const auto month = static_cast<MonthOfYear>(k);
      return {month, MonthName(month), monthEnds[k]};
    }
  }
  return {January, MonthName(January), 0};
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
  return {month.name, day, hourOfDay};
}
