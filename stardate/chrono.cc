#include "stardate/chrono.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/date_time.h"

namespace stardate::detail {

namespace {

namespace chr = std::chrono;

constexpr std::int64_t SecondsPerHour = chr::seconds{chr::hours{1}}.count();
constexpr std::int64_t SecondsPerDay = chr::seconds{chr::days{1}}.count();
constexpr std::int64_t MillisecondsPerDay = chr::milliseconds{chr::days{1}}.count();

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

}  // namespace

StarDateValue StarDateOfSeconds(std::int64_t seconds, std::int64_t numerator,
                                std::int64_t denominator) noexcept {
  if (seconds < FirstSecond || seconds >= EndSecond) return {Status::YearOutOfRange, 0, 0, 0};
  const std::int64_t day = FloorDivide(seconds, SecondsPerDay);
  const auto year = static_cast<Year>(YearOfDay(day));
  const std::int64_t secondOfDay = seconds - day * SecondsPerDay;
  const std::int64_t wholeHours =
      (day - DaysToNewYear(year)) * HoursPerDay + secondOfDay / SecondsPerHour;
  return StarDateOfHours(year, wholeHours, secondOfDay % SecondsPerHour, numerator, denominator);
}

std::int64_t MillisecondsOfStarDate(double starDate) noexcept {
  const MillisecondOfYear at = MillisecondOfYearOf(starDate);
  if (!InYearRange(at.year)) {
    return at.year < FirstYear ? std::numeric_limits<std::int64_t>::min()
                               : std::numeric_limits<std::int64_t>::max();
  }
  return DaysToNewYear(at.year) * MillisecondsPerDay + at.millisecond;
}

}  // namespace stardate::detail
