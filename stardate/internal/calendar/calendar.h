// Calendar arithmetic shared by temvo and kalup: the month tables of a
// common year, the Gregorian leap-year test and a serial day number.
#ifndef CALENDAR_CALENDAR_H_
#define CALENDAR_CALENDAR_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace stardate {

// The whole values of a date and a time of day, each with its range.
using Year = int16_t;         // [-32768:32767]: Gregorian, with no year 0 of its own
using DayOfMonth = int8_t;    // [1:31] as typed; kalup's day on a month's end mark is one more
using HourOfDay = int8_t;     // [0:23]
using MinuteOfHour = int8_t;  // [0:60]: kalup rounds the minute and carries no hour

// The years a date holds, -32768..32767: InYearRange(32767) is true,
// InYearRange(32768) false.
inline constexpr int64_t FirstYear = std::numeric_limits<Year>::min();
inline constexpr int64_t LastYear = std::numeric_limits<Year>::max();
constexpr bool InYearRange(int64_t year) { return year >= FirstYear && year <= LastYear; }

// The twelve months in calendar order, 0-based and held in 8 bits.
enum MonthOfYear : int8_t {
  January = 0,
  February,
  March,
  April,
  May,
  June,
  July,
  August,
  September,
  October,
  November,
  December
};

// The one place a month number as people write it, 1..12, becomes a
// MonthOfYear, and back: MonthFromNumber(4) == April, MonthNumber(April) == 4.
constexpr MonthOfYear MonthFromNumber(int number) { return static_cast<MonthOfYear>(number - 1); }
constexpr int MonthNumber(MonthOfYear month) { return month + 1; }

// "January" .. "December", as both programs write them, each in a row
// filled out with NULs, so that a writer may copy LongestMonthName
// characters at once and then step on by the name's length:
//   MonthNameRows[May] is "May" and seven NULs.
inline constexpr size_t LongestMonthName = 9;  // "September"
inline constexpr char MonthNameRows[12][LongestMonthName + 1] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::string_view MonthName(MonthOfYear month) {
  return MonthNameRows[static_cast<size_t>(month)];
}

// A calendar date passed by value. Nothing checks `day` against the length
// of the month; see DayNumber for what a day past the month's end means.
struct DateRecord {
  DayOfMonth day;     // 1..31 as accepted by the callers
  MonthOfYear month;  // 0-based
  Year year;
};

using MonthTable = std::array<int16_t, 12>;

struct CalendarTables {
  MonthTable daysInMonth;      // month lengths of a common year (February 28)
  MonthTable daysBeforeMonth;  // days of a common year before the 1st
};

// Fills the month-length table and derives the days-before-month table from
// it by running sums. It is constexpr, so the tables below are filled when
// the program is compiled and cost nothing when it starts.
//   InitCalendarTables().daysBeforeMonth[March] == 59
// Surprise: no entry of daysBeforeMonth reaches 365; December's own length
// is never added in.
constexpr CalendarTables InitCalendarTables() {
  CalendarTables tables{{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}, {}};
  tables.daysBeforeMonth[January] = 0;
  for (size_t m = January; m < December; ++m) {
    tables.daysBeforeMonth[m + 1] =
        static_cast<int16_t>(tables.daysBeforeMonth[m] + tables.daysInMonth[m]);
  }
  return tables;
}

inline constexpr CalendarTables CommonYearTables = InitCalendarTables();
inline constexpr const MonthTable& DaysInMonth = CommonYearTables.daysInMonth;
inline constexpr const MonthTable& DaysBeforeMonth = CommonYearTables.daysBeforeMonth;

// The lengths of a year, in days, of a day in hours, of an hour in
// minutes, of a minute in seconds and of a second in milliseconds.
inline constexpr int DaysInCommonYear = DaysBeforeMonth[December] + DaysInMonth[December];
inline constexpr int DaysInLeapYear = DaysInCommonYear + 1;
inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerHour = 60;
inline constexpr int SecondsPerMinute = 60;
inline constexpr int MillisecondsPerSecond = 1000;

// The values of a date and a time of day as people write them: months
// 1..12, days 1..31 (the longest month's), hours 0..23.
inline constexpr int FirstMonthNumber = MonthNumber(January);
inline constexpr int LastMonthNumber = MonthNumber(December);
inline constexpr int FirstDayOfMonth = 1;
inline constexpr int LastDayOfMonth = *std::max_element(DaysInMonth.begin(), DaysInMonth.end());
inline constexpr int FirstHourOfDay = 0;
inline constexpr int LastHourOfDay = HoursPerDay - 1;
static_assert(LastDayOfMonth == 31);

// The values of a clock time finer than the hour: minutes and seconds
// 0..59, milliseconds 0..999.
inline constexpr int FirstMinuteOfHour = 0;
inline constexpr int LastMinuteOfHour = MinutesPerHour - 1;
inline constexpr int FirstSecondOfMinute = 0;
inline constexpr int LastSecondOfMinute = SecondsPerMinute - 1;
inline constexpr int FirstMillisecondOfSecond = 0;
inline constexpr int LastMillisecondOfSecond = MillisecondsPerSecond - 1;

// The years as temvo takes them typed: four digits from 1583, the first
// whole year of the Gregorian calendar, to 9999; and its two-digit years,
// where a year from `low` to `high` means `century` more: 79 is 2079, 80 is
// 1980.
inline constexpr int FirstTypedYear = 1583;
inline constexpr int LastTypedYear = 9999;
struct TwoDigitYears {
  uint16_t low;
  uint16_t high;
  uint16_t century;
};
inline constexpr TwoDigitYears TwoDigitYearWindows[] = {{0, 79, 2000}, {80, 99, 1900}};

// The year a typed value means, by its value alone (so "0079" is 2079):
// 0..99 through TwoDigitYearWindows, FirstTypedYear..LastTypedYear as it is,
// and -1 for any other.
//   TypedYear(96) == 1996   TypedYear(1583) == 1583   TypedYear(100) == -1
constexpr int TypedYear(int64_t value) {
  for (const TwoDigitYears& w : TwoDigitYearWindows) {
    if (value >= w.low && value <= w.high) return static_cast<int>(value) + w.century;
  }
  return value >= FirstTypedYear && value <= LastTypedYear ? static_cast<int>(value) : -1;
}

// Gregorian leap year: divisible by 4 and not by 100, or divisible by 400.
//   IsLeapYear(1996) == true, IsLeapYear(1900) == false,
//   IsLeapYear(2000) == true, IsLeapYear(2323) == false.
// Negative years are tested by truncating remainders, so -4 is a leap year.
// Inline: every conversion asks it, some twice.
constexpr bool IsLeapYear(Year year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days of `month` in `year`: DaysInMonth's, and one more for February
// of a leap year.
//   DaysInMonthOf(February, 1985) == 28   DaysInMonthOf(February, 2000) == 29
constexpr int DaysInMonthOf(MonthOfYear month, Year year) {
  return DaysInMonth[static_cast<size_t>(month)] + (month == February && IsLeapYear(year) ? 1 : 0);
}

// Proleptic Gregorian serial day number; 1 January of year 1 is day 1.
//   DayNumber({1, January, 2}) == 366
//   DayNumber({11, April, 1996}) - DayNumber({1, January, 1996}) == 101
// Surprise: the day is not checked against the month's length and counts on
// past its end: {31, February, 1900} has the number of {3, March, 1900}.
// Exact, against the proleptic count, for years 1..32767. Years of 0 or
// below follow the same formula with truncating division and can be one
// day off it: 1 January of year 0 gives -364 where the count is -365.
int32_t DayNumber(DateRecord date);

}  // namespace stardate

#endif  // CALENDAR_CALENDAR_H_
