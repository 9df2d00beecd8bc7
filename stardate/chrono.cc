/*
 * Converts between seconds or milliseconds from 1970 and star dates, splitting a count into year,
 * hours and rest for StarDateOfHours, and joining year and tick again on the way back.
 */
#include "stardate/chrono.h"

#include <cstdint>
#include <limits>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/date_time.h"

namespace stardate::detail {

namespace {

constexpr std::int64_t FirstSecond = DaysToNewYear(FirstYear) * SecondsPerDay;
constexpr std::int64_t EndSecond = DaysToNewYear(LastYear + 1) * SecondsPerDay;
// StarDateOfCount passes plus or minus BeyondEverySecond for counts too large to multiply, and
// relies on both being refused here.
static_assert(-FirstSecond < BeyondEverySecond && EndSecond < BeyondEverySecond);

// Needs b > 0. Second -1 over 86400 gives day -1, not 0, leaving second 86399 of that day.
constexpr std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  return a / b - (a % b < 0 ? 1 : 0);
}

}  // namespace

StarDateValue StarDateOfSeconds(std::int64_t seconds, std::int64_t numerator,
                                std::int64_t denominator) noexcept {
  if (seconds < FirstSecond || seconds >= EndSecond) return {Status::YearOutOfRange, 0, 0, 0};
  const std::int64_t day = FloorDivide(seconds, SecondsPerDay);
  const YearAndDay at = YearAndDayOf(day);
  const std::int64_t secondOfDay = seconds - day * SecondsPerDay;
  const std::int64_t wholeHours = at.dayOfYear * HoursPerDay + secondOfDay / SecondsPerHour;
  return StarDateOfHours(static_cast<Year>(at.year), wholeHours, secondOfDay % SecondsPerHour,
                         numerator, denominator);
}

std::int64_t MillisecondsOfStarDate(double starDate) noexcept {
  const TickOfYear at = MillisecondOfYearOf(starDate);
  // Tested before the multiplication below, which therefore only sees years whose milliseconds
  // fit.
  if (!InYearRange(at.year)) {
    return at.year < FirstYear ? std::numeric_limits<std::int64_t>::min()
                               : std::numeric_limits<std::int64_t>::max();
  }
  return DaysToNewYear(at.year) * MillisecondsPerDay + at.tick;
}

}  // namespace stardate::detail
