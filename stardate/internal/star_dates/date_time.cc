// Defines the real civil times of stardate.h: FieldName, Check, StarDateOf of a
// DateTime and DateTimeOf; and the instant within its year that they share
// with chrono.h (stardate/internal/star_dates/date_time.h).
#include "stardate/internal/star_dates/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/exact_arithmetic.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate {

namespace {

// FractionOfHour gives the share of an hour that `second` seconds and `numerator` /
// `denominator` of one more are. Where both counts in the hour's ticks fit
// a double exactly (to the picosecond), it is one correctly rounded
// division.
double FractionOfHour(int64_t second, int64_t numerator, int64_t denominator) {
  constexpr int64_t exactTicks = int64_t{1} << std::numeric_limits<double>::digits;
  if (denominator <= exactTicks / SecondsPerHour) {
    return static_cast<double>(second * denominator + numerator) /
           static_cast<double>(SecondsPerHour * denominator);
  }
  return (static_cast<double>(second) +
          static_cast<double>(numerator) / static_cast<double>(denominator)) /
         static_cast<double>(SecondsPerHour);
}

// HoursIntoYear gives the hours into the year, whole and with the share of the hour added:
// 0 for a whole hour, so a whole hour's part is StarDateOf(y, m, d, h)'s.
double HoursIntoYear(int64_t wholeHours, int64_t secondOfHour, int64_t numerator,
                     int64_t denominator) {
  return static_cast<double>(wholeHours) + FractionOfHour(secondOfHour, numerator, denominator);
}

// Within a few nanoseconds of the year's end the hours round to the year's
// length; the instant is still in this year.
double BelowYearsEnd(double part) {
  return part >= StarUnitsPerYear ? std::nextafter(StarUnitsPerYear, 0.0) : part;
}

// These are the days of the years a date holds, from 1970-01-01.
constexpr int64_t FirstDay = DaysToNewYear(FirstYear);
constexpr int64_t EndDay = DaysToNewYear(LastYear + 1);

// What a tick of StarDatesOfTicks is, beside its value.
enum class TickKind : uint8_t { Instant, Missing, Refused };

// StarDatesOfTicks with the ticks a second as `PerSecond` holds them: a
// constant for the common units, so that each division by it is a
// multiplication. A block at a time: its integers first, then each step
// of StarDateOfHours over the whole block, so that the steps in
// stardate/internal/star_dates/year_part.cc cost a call a block, not one an element.
template <class PerSecond>
size_t StarDatesOfTicksAt(const int64_t* ticks, size_t count, PerSecond perSecond, int64_t missing,
                          double* out) {
  const int64_t ticksPerSecond = perSecond;
  const int64_t ticksPerHour = ticksPerSecond * SecondsPerHour;
  const int64_t ticksPerDay = ticksPerHour * HoursPerDay;
  constexpr size_t BlockSize = 512;
  Year years[BlockSize];
  double values[BlockSize];
  TickKind kinds[BlockSize];
  size_t refused = count;
  for (size_t begin = 0; begin < count; begin += BlockSize) {
    const size_t size = std::min(BlockSize, count - begin);
    for (size_t i = 0; i < size; ++i) {
      const int64_t tick = ticks[begin + i];
      // The day rounded down and the tick of it, without a product that
      // could overflow near the ends of an int64_t.
      int64_t day = tick / ticksPerDay;
      int64_t tickOfDay = tick % ticksPerDay;
      if (tickOfDay < 0) {
        --day;
        tickOfDay += ticksPerDay;
      }
      const bool inYears = day >= FirstDay && day < EndDay;
      kinds[i] = tick == missing ? TickKind::Missing
                 : inYears       ? TickKind::Instant
                                 : TickKind::Refused;
      // Any year of the range for a tick that has none: its value is not used.
      const YearAndDay at = YearAndDayOf(inYears ? day : 0);
      const int64_t tickOfYear = at.dayOfYear * ticksPerDay + tickOfDay;
      const int64_t tickOfHour = tickOfYear % ticksPerHour;
      // The same seconds and fraction StarDateOfSeconds hands on, so the
      // same double operations as StarDateOfHours.
      years[i] = static_cast<Year>(at.year);
      values[i] = HoursIntoYear(tickOfYear / ticksPerHour, tickOfHour / ticksPerSecond,
                                tickOfHour % ticksPerSecond, ticksPerSecond);
    }
    YearPartsOfHours(years, values, size, values);
    for (size_t i = 0; i < size; ++i) values[i] = BelowYearsEnd(values[i]);
    StarDatesOfYearParts(years, values, size, values);
    for (size_t i = 0; i < size; ++i) {
      const TickKind kind = kinds[i];
      if (kind == TickKind::Refused && refused == count) refused = begin + i;
      out[begin + i] = kind == TickKind::Instant   ? values[i]
                       : kind == TickKind::Missing ? std::numeric_limits<double>::quiet_NaN()
                                                   : 0.0;
    }
  }
  return refused;
}

}  // namespace

Fault FaultOf(const DateTime& t) {
  if (t.status != Status::Ok) return {t.status, Field::None};
  if (!InYearRange(t.year)) return {Status::YearOutOfRange, Field::CalendarYear};
  if (!Within(t.month, FirstMonthNumber, LastMonthNumber)) return {Status::BadMonth, Field::Month};
  if (!Within(t.day, FirstDayOfMonth, LastDayOfMonth)) return {Status::BadDay, Field::Day};
  if (t.day > DaysInMonthOf(MonthFromNumber(t.month), static_cast<Year>(t.year))) {
    return {Status::NoSuchDay, Field::Day};
  }
  if (!Within(t.hour, FirstHourOfDay, LastHourOfDay)) return {Status::BadHour, Field::Hour};
  if (!Within(t.minute, FirstMinuteOfHour, LastMinuteOfHour)) {
    return {Status::BadMinute, Field::Minute};
  }
  if (!Within(t.second, FirstSecondOfMinute, LastSecondOfMinute)) {
    return {Status::BadSecond, Field::Second};
  }
  if (!Within(t.millisecond, FirstMillisecondOfSecond, LastMillisecondOfSecond)) {
    return {Status::BadMillisecond, Field::Millisecond};
  }
  return {Status::Ok, Field::None};
}

StarDateValue StarDateOfHours(Year year, int64_t wholeHours, int64_t secondOfHour,
                              int64_t numerator, int64_t denominator) {
  const double part = BelowYearsEnd(
      YearPartOfHours(year, HoursIntoYear(wholeHours, secondOfHour, numerator, denominator)));
  return {Status::Ok, year, part, StarDateOfYearPart(year, part)};
}

TickOfYear TickOfYearOf(const YearAndPart& star, int64_t ticksPerHour) {
  const auto year = static_cast<Year>(star.year);
  const double ticks =
      HoursOfYearPart(star.yearPart, HoursInYear(year)) * static_cast<double>(ticksPerHour);
  // The ticks are 0 up to the year's length, below 2^53 for any tick to
  // the microsecond, so their whole part fits an int64_t and the rest,
  // ticks - whole, is exact: the nearest with an exact half up to the
  // later, as std::round gives it, without a call.
  const auto whole = static_cast<int64_t>(ticks);
  return {star.year, whole + (ticks - static_cast<double>(whole) >= 0.5 ? 1 : 0)};
}

TickOfYear TickOfYearOf(double starDate, int64_t ticksPerHour) {
  if (std::isnan(starDate)) return {-BeyondEveryYear, 0};
  const YearAndPart star = SplitStarDate(starDate);
  if (!InYearRange(star.year)) return {star.year, 0};
  return TickOfYearOf(star, ticksPerHour);
}

TickOfYear MillisecondOfYearOf(double starDate) {
  return TickOfYearOf(starDate, MillisecondsPerHour);
}

std::string_view FieldName(Field field) noexcept {
  switch (field) {
    case Field::None:
      return "";
    case Field::Date:
      return "date";
    case Field::CalendarYear:
      return "year";
    case Field::Month:
      return "month";
    case Field::Day:
      return "day";
    case Field::Weekday:
      return "weekday";
    case Field::Time:
      return "time";
    case Field::Hour:
      return "hour";
    case Field::Minute:
      return "minute";
    case Field::Second:
      return "second";
    case Field::Millisecond:
      return "millisecond";
    case Field::StarDate:
      return "starDate";
  }
  return "";
}

Refusal Check(const DateTime& t) noexcept {
  const Fault fault = FaultOf(t);
  RefusalText refusal = Refuse(fault.status, fault.field, 0);
  if (fault.field == Field::None) {
    // The status is Ok, or the one the time came with.
    return refusal << StatusMessage(fault.status);
  }
  switch (fault.status) {
    case Status::YearOutOfRange:
      return refusal << t.year << " is not a year of a star date: the years are " << FirstYear
                     << " to " << LastYear;
    case Status::BadMonth:
      return refusal << t.month << " is not a month: the months are " << FirstMonthNumber << " to "
                     << LastMonthNumber;
    case Status::BadDay:
      return refusal << t.day << " is not a day of a month: the days are " << FirstDayOfMonth
                     << " to " << LastDayOfMonth;
    case Status::NoSuchDay: {
      const MonthOfYear month = MonthFromNumber(t.month);
      return refusal << MonthName(month) << " " << t.year << " has "
                     << DaysInMonthOf(month, static_cast<Year>(t.year)) << " days";
    }
    case Status::BadHour:
      return refusal << t.hour << " is not an hour of the day: the hours are " << FirstHourOfDay
                     << " to " << LastHourOfDay;
    case Status::BadMinute:
      return refusal << t.minute << " is not a minute: the minutes are " << FirstMinuteOfHour
                     << " to " << LastMinuteOfHour;
    case Status::BadSecond:
      return refusal << t.second << " is not a second: the seconds are " << FirstSecondOfMinute
                     << " to " << LastSecondOfMinute;
    case Status::BadMillisecond:
      return refusal << t.millisecond << " is not a millisecond: the milliseconds are "
                     << FirstMillisecondOfSecond << " to " << LastMillisecondOfSecond;
    default:
      return refusal << StatusMessage(fault.status);
  }
}

StarDateValue StarDateOf(const DateTime& t) noexcept {
  const Status status = FaultOf(t).status;
  if (status != Status::Ok) return {status, 0, 0, 0};
  const auto year = static_cast<Year>(t.year);
  // The month's start from the table, as the loops over many instants
  // take it: a lookup is the cheaper step here than the leap day's compare.
  const auto month = static_cast<size_t>(MonthFromNumber(t.month));
  const int64_t dayOfYear = MonthStartsByLeap[IsLeapYear(year) ? 1 : 0][month] + (t.day - 1);
  return StarDateOfHours(year, dayOfYear * HoursPerDay + t.hour,
                         int64_t{t.minute} * SecondsPerMinute + t.second, t.millisecond,
                         MillisecondsPerSecond);
}

DateTime DateTimeOf(double starDate) noexcept {
  const TickOfYear at = MillisecondOfYearOf(starDate);
  if (!InYearRange(at.year)) return {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0};
  const auto year = static_cast<Year>(at.year);
  const bool leap = IsLeapYear(year);
  const int64_t dayOfYear = at.tick / MillisecondsPerDay;
  // Within half a millisecond of the year's end the nearest millisecond is
  // the next year's first, as ToSysTime's; after the last year, which no
  // DateTime holds, the last millisecond of it is the nearest real time.
  if (dayOfYear == (leap ? DaysInLeapYear : DaysInCommonYear)) {
    if (year == LastYear) {
      return {Status::Ok,         year,
              LastMonthNumber,    DaysInMonth[December],
              LastHourOfDay,      LastMinuteOfHour,
              LastSecondOfMinute, LastMillisecondOfSecond};
    }
    return {Status::Ok, year + 1, FirstMonthNumber, FirstDayOfMonth, 0, 0, 0, 0};
  }
  // Below a day's milliseconds, which an int holds.
  auto ofDay = static_cast<int>(at.tick - dayOfYear * MillisecondsPerDay);
  const MonthTable& starts = MonthStartsByLeap[leap ? 1 : 0];
  // The months whose first day is not after this one, counted without a
  // branch: the months of a spread of instants are not predictable.
  size_t month = January;
  for (size_t m = February; m <= December; ++m) month += dayOfYear >= starts[m] ? 1u : 0u;
  const int hour = ofDay / static_cast<int>(MillisecondsPerHour);
  ofDay -= hour * static_cast<int>(MillisecondsPerHour);
  const int minute = ofDay / static_cast<int>(MillisecondsPerMinute);
  ofDay -= minute * static_cast<int>(MillisecondsPerMinute);
  const int second = ofDay / MillisecondsPerSecond;
  return {Status::Ok,
          year,
          MonthNumber(static_cast<MonthOfYear>(month)),
          static_cast<int>(dayOfYear - starts[month]) + FirstDayOfMonth,
          hour,
          minute,
          second,
          ofDay - second * MillisecondsPerSecond};
}

size_t StarDatesOfTicks(const int64_t* ticks, size_t count, int64_t ticksPerSecond, int64_t missing,
                        double* out) {
  const auto with = [&](auto perSecond) {
    return StarDatesOfTicksAt(ticks, count, perSecond, missing, out);
  };
  switch (ticksPerSecond) {
    case 1:
      return with(std::integral_constant<int64_t, 1>{});
    case 1'000:
      return with(std::integral_constant<int64_t, 1'000>{});
    case 1'000'000:
      return with(std::integral_constant<int64_t, 1'000'000>{});
    case 1'000'000'000:
      return with(std::integral_constant<int64_t, 1'000'000'000>{});
    default:
      return with(ticksPerSecond);
  }
}

}  // namespace stardate
