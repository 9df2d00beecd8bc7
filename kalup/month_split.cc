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
  double day = std::trunc((hoursIntoYear - month.start) / 24 + 1);
  double hourOfDay = (24 + hoursIntoYear) - (day * 24 + month.start);
  // Rounding in the two steps above can leave a value just short of a day's
  // end at hour 24 of the day before, or one just past it at an hour just
  // below 0; move that day over so that the hour stays within 0 <= h < 24.
  if (hourOfDay >= 24) {
    day += 1;
    hourOfDay -= 24;
  } else if (hourOfDay < 0 && hoursIntoYear >= month.start) {
    day -= 1;
    hourOfDay += 24;
  }
  return {month.name, day, hourOfDay};
}
