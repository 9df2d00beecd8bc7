// The real civil times of stardate.h: FieldName, Check, StarDateOf of a
// DateTime and DateTimeOf; and the instant within its year that they share
// with chrono.h (stardate/date_time.h).
#include "stardate/date_time.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "calendar/calendar.h"
#include "stardate/exact_arithmetic.h"
#include "stardate/refusal.h"
#include "stardate/star_date.h"
#include "stardate/stardate.h"

namespace stardate {

namespace {

constexpr int64_t SecondsPerHour = int64_t{SecondsPerMinute} * MinutesPerHour;
constexpr int64_t MillisecondsPerMinute = int64_t{MillisecondsPerSecond} * SecondsPerMinute;
constexpr int64_t MillisecondsPerHour = MillisecondsPerMinute * MinutesPerHour;
constexpr int64_t MillisecondsPerDay = MillisecondsPerHour * HoursPerDay;

// The share of an hour that `second` seconds and `numerator` /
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

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// The first day of each month, counted from 0 on 1 January, in a common
// year and in a leap year.
using MonthStarts = std::array<int16_t, 12>;
constexpr MonthStarts MonthStartsOf(bool leap) {
  MonthStarts starts{};
  for (size_t m = January; m <= December; ++m) {
    starts[m] =
        static_cast<int16_t>(DaysBeforeMonth[m] + (leap && m > static_cast<size_t>(February)));
  }
  return starts;
}
constexpr MonthStarts MonthStartsByLeap[2] = {MonthStartsOf(false), MonthStartsOf(true)};
static_assert(MonthStartsByLeap[1][March] == 60 && MonthStartsByLeap[0][December] == 334);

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
  const double fraction = FractionOfHour(secondOfHour, numerator, denominator);
  // A whole hour adds 0 and is StarDateOf(y, m, d, h)'s part to the bit.
  double part = YearPartOfHours(year, static_cast<double>(wholeHours) + fraction);
  // Within a few nanoseconds of the year's end the hours round to the
  // year's length; the instant is still in this year.
  if (part >= StarUnitsPerYear) part = std::nextafter(StarUnitsPerYear, 0.0);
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

MillisecondOfYear MillisecondOfYearOf(double starDate) {
  const TickOfYear at = TickOfYearOf(starDate, MillisecondsPerHour);
  return {at.year, at.tick};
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
    // Ok, or the status the time came with.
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
  const auto month = static_cast<size_t>(MonthFromNumber(t.month));
  const int64_t dayOfYear = MonthStartsByLeap[IsLeapYear(year) ? 1 : 0][month] + (t.day - 1);
  return StarDateOfHours(year, dayOfYear * HoursPerDay + t.hour,
                         int64_t{t.minute} * SecondsPerMinute + t.second, t.millisecond,
                         MillisecondsPerSecond);
}

DateTime DateTimeOf(double starDate) noexcept {
  const MillisecondOfYear at = MillisecondOfYearOf(starDate);
  if (!InYearRange(at.year)) return {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0};
  const auto year = static_cast<Year>(at.year);
  const bool leap = IsLeapYear(year);
  const int64_t dayOfYear = at.millisecond / MillisecondsPerDay;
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
  auto ofDay = static_cast<int>(at.millisecond - dayOfYear * MillisecondsPerDay);
  const MonthStarts& starts = MonthStartsByLeap[leap ? 1 : 0];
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

}  // namespace stardate
