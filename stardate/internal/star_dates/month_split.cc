#include "stardate/internal/star_dates/month_split.h"

#include <cmath>

#include "stardate/internal/star_dates/exact_arithmetic.h"
#include "stardate/internal/star_dates/year_part.h"

namespace stardate {

namespace {

// MonthEndsOfACommonYear gives the hour at which each month of a common year ends, from the
// calendar's month lengths: 744 for January, ..., 8760 for December.
constexpr MonthEnds MonthEndsOfACommonYear() {
  MonthEnds ends{};
  for (size_t m = January; m <= December; ++m) {
    ends[m] = static_cast<uint16_t>((DaysBeforeMonth[m] + DaysInMonth[m]) * HoursPerDay);
  }
  return ends;
}
constexpr MonthEnds CommonYearMonthEnds = MonthEndsOfACommonYear();
static_assert(CommonYearMonthEnds[December] == DaysInCommonYear * HoursPerDay);

}  // namespace

namespace {

constexpr MonthEnds LeapYearMonthEndsOf(MonthEnds ends) {
  // The leap day ends February, and every later month a day later.
  for (size_t m = February; m <= December; ++m) {
    ends[m] = static_cast<uint16_t>(ends[m] + HoursPerDay);
  }
  return ends;
}
constexpr MonthEnds LeapYearMonthEnds = LeapYearMonthEndsOf(CommonYearMonthEnds);
static_assert(LeapYearMonthEnds[December] == DaysInLeapYear * HoursPerDay);

}  // namespace

const MonthEnds& BuildMonthEnds(Year year) {
  return IsLeapYear(year) ? LeapYearMonthEnds : CommonYearMonthEnds;
}

MonthStart FindMonth(const MonthEnds& monthEnds, double hoursIntoYear) {
  // The marks rise, so the month past the last of January's..November's
  // ends below the hours is their count: counted without a branch, as the
  // months of a spread of instants are not predictable.
  size_t marksBelow = 0;
  for (size_t m = January; m <= November; ++m) marksBelow += hoursIntoYear > monthEnds[m] ? 1u : 0u;
  const auto month = static_cast<MonthOfYear>(marksBelow);
  return {month, month == January ? uint16_t{0} : monthEnds[marksBelow - 1]};
}

MonthSplit SplitMonth(MonthStart month, double hoursIntoYear) {
  // Both lines keep their grouping as written: regrouped, the same
  // arithmetic rounds differently and some minutes come out one off
  // (-1066.875 gives 14:10 as written, 14:11 as h - start - (day - 1) * 24).
  double day = std::trunc((hoursIntoYear - month.start) / HoursPerDay + 1);
  double hourOfDay = (HoursPerDay + hoursIntoYear) - (day * HoursPerDay + month.start);
  // Rounding can leave a value just short of a day's end at hour 24 of the
  // day before; that instant is the next day's hour 0. (A value just past a
  // day's end can come out a hair below 0 on the right day; it prints as
  // 0:00, and the day stays.)
  if (hourOfDay >= HoursPerDay) {
    day += 1;
    hourOfDay -= HoursPerDay;
  }
  return {static_cast<DayOfMonth>(day), hourOfDay};
}

}  // namespace stardate
