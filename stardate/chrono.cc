#include "stardate/chrono.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calendar/calendar.h"
#include "stardate/exact_arithmetic.h"
#include "stardate/star_date.h"

namespace stardate::detail {

namespace {

namespace chr = std::chrono;

constexpr std::int64_t SecondsPerHour = chr::seconds{chr::hours{1}}.count();
constexpr std::int64_t SecondsPerDay = chr::seconds{chr::days{1}}.count();
constexpr std::int64_t MillisecondsPerDay = chr::milliseconds{chr::days{1}}.count();
constexpr auto MillisecondsPerHour = static_cast<double>(chr::milliseconds{chr::hours{1}}.count());

// A Gregorian cycle repeats its days exactly. std::chrono::year holds only
// -32767..32767, so the years at either end are reckoned a cycle inward.
constexpr int CycleYears = 400;
constexpr std::int64_t CycleDays = 146097;

// The days from 1970-01-01 to 1 January of `year`, -32768..32768.
constexpr std::int64_t DaysToNewYear(std::int64_t year) {
  const auto days = [](std::int64_t y) -> std::int64_t {
    const chr::sys_days first = chr::year{static_cast<int>(y)} / chr::January / 1;
    return first.time_since_epoch().count();
  };
  if (year < 0) return days(year + CycleYears) - CycleDays;
  if (year > LastYear - CycleYears) return days(year - CycleYears) + CycleDays;
  return days(year);
}

constexpr std::int64_t FirstSecond = DaysToNewYear(FirstYear) * SecondsPerDay;
constexpr std::int64_t EndSecond = DaysToNewYear(LastYear + 1) * SecondsPerDay;
static_assert(-FirstSecond < BeyondEverySecond && EndSecond < BeyondEverySecond);

constexpr std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  return a / b - (a % b < 0 ? 1 : 0);
}

// The calendar year that holds `day`, a day after 1970-01-01 within
// -32768..32767.
int YearOfDay(std::int64_t day) {
  const std::int64_t shift = day < 0 ? CycleDays : 0;
  const chr::year_month_day date{chr::sys_days{chr::days{day + shift}}};
  return static_cast<int>(date.year()) - (shift != 0 ? CycleYears : 0);
}

// The share of an hour that `second` seconds and `numerator` /
// `denominator` of one more are. Where both counts in the hour's ticks fit
// a double exactly (to the picosecond), it is one correctly rounded
// division.
double FractionOfHour(std::int64_t second, std::int64_t numerator, std::int64_t denominator) {
  constexpr std::int64_t exactTicks = std::int64_t{1} << std::numeric_limits<double>::digits;
  if (denominator <= exactTicks / SecondsPerHour) {
    return static_cast<double>(second * denominator + numerator) /
           static_cast<double>(SecondsPerHour * denominator);
  }
  return (static_cast<double>(second) +
          static_cast<double>(numerator) / static_cast<double>(denominator)) /
         static_cast<double>(SecondsPerHour);
}

}  // namespace

StarDateValue StarDateOfSeconds(std::int64_t seconds, std::int64_t numerator,
                                std::int64_t denominator) noexcept {
  if (seconds < FirstSecond || seconds >= EndSecond) return {Status::BadYear, 0, 0, 0};
  const std::int64_t day = FloorDivide(seconds, SecondsPerDay);
  const auto year = static_cast<Year>(YearOfDay(day));
  const std::int64_t secondOfDay = seconds - day * SecondsPerDay;
  const std::int64_t wholeHours =
      (day - DaysToNewYear(year)) * HoursPerDay + secondOfDay / SecondsPerHour;
  const double fraction = FractionOfHour(secondOfDay % SecondsPerHour, numerator, denominator);
  // A whole hour adds 0 and is StarDateOf(y, m, d, h)'s part to the bit.
  double part = YearPartOfHours(year, static_cast<double>(wholeHours) + fraction);
  // Within a few nanoseconds of the year's end the hours round to the
  // year's length; the instant is still in this year.
  if (part >= StarUnitsPerYear) part = std::nextafter(StarUnitsPerYear, 0.0);
  return {Status::Ok, year, part, StarDateOfYearPart(year, part)};
}

std::int64_t MillisecondsOfStarDate(double starDate) noexcept {
  if (std::isnan(starDate)) return std::numeric_limits<std::int64_t>::min();
  const YearAndPart star = SplitStarDate(starDate);
  if (!InDateRange(star)) {
    return star.year < FirstYear ? std::numeric_limits<std::int64_t>::min()
                                 : std::numeric_limits<std::int64_t>::max();
  }
  const auto year = static_cast<Year>(star.year);
  // The hours are below 8784 and the milliseconds below 2^35: std::round
  // takes an exact half up, to the later millisecond.
  const double milliseconds =
      std::round(HoursOfYearPart(star.yearPart, HoursInYear(year)) * MillisecondsPerHour);
  return DaysToNewYear(year) * MillisecondsPerDay + static_cast<std::int64_t>(milliseconds);
}

}  // namespace stardate::detail
