#include "kalup/month_split.h"

#include <cmath>

namespace {

constexpr std::string_view kMonthNames[12] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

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
      return {static_cast<MonthOfYear>(k), kMonthNames[k], monthEnds[k]};
    }
  }
  return {January, kMonthNames[January], 0};
}

MonthSplit SplitMonth(MonthStart month, double hoursIntoYear) {
  const double day = std::trunc((hoursIntoYear - month.start) / 24 + 1);
  const double hourOfDay = (24 + hoursIntoYear) - (day * 24 + month.start);
  return {month.name, day, hourOfDay};
}
