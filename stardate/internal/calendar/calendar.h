// Holds the calendar arithmetic shared by temvo, kalup and the library: the month
// tables of a common year, the Gregorian leap-year test, the lengths of
// the units of a day, and the one Gregorian day count.
#ifndef STARDATE_INTERNAL_CALENDAR_CALENDAR_H_
#define STARDATE_INTERNAL_CALENDAR_CALENDAR_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace stardate {

// These types hold the whole values of a date and a time of day, each with its range.
using Year = int16_t;         // [-32768:32767]: Gregorian, with no year 0 of its own
using DayOfMonth = int8_t;    // [1:31] as typed; kalup's day on a month's end mark is one more
using HourOfDay = int8_t;     // [0:23]
using MinuteOfHour = int8_t;  // [0:60]: kalup rounds the minute and carries no hour

// A date holds the years -32768..32767: InYearRange(32767) is true,
// InYearRange(32768) false.
inline constexpr int64_t FirstYear = std::numeric_limits<Year>::min();
inline constexpr int64_t LastYear = std::numeric_limits<Year>::max();
constexpr bool InYearRange(int64_t year) { return year >= FirstYear && year <= LastYear; }

// MonthOfYear holds the twelve months in calendar order, 0-based, in 8 bits.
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

// This is the one place a month number as people write it, 1..12, becomes a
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

// A DateRecord is a calendar date passed by value. Nothing checks `day` against the length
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

// These are the lengths of a year, in days, of a day in hours, of an hour in
// minutes, of a minute in seconds and of a second in milliseconds.
inline constexpr int DaysInCommonYear = DaysBeforeMonth[December] + DaysInMonth[December];
inline constexpr int DaysInLeapYear = DaysInCommonYear + 1;
inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerHour = 60;
inline constexpr int SecondsPerMinute = 60;
inline constexpr int MillisecondsPerSecond = 1000;

// These are the same units counted in seconds and milliseconds, in 64 bits so that a
// product of them with a count of days or hours does not overflow.
inline constexpr int64_t SecondsPerHour = int64_t{SecondsPerMinute} * MinutesPerHour;
inline constexpr int64_t SecondsPerDay = SecondsPerHour * HoursPerDay;
inline constexpr int64_t MillisecondsPerMinute = int64_t{MillisecondsPerSecond} * SecondsPerMinute;
inline constexpr int64_t MillisecondsPerHour = MillisecondsPerMinute * MinutesPerHour;
inline constexpr int64_t MillisecondsPerDay = MillisecondsPerHour * HoursPerDay;
static_assert(SecondsPerDay == 86400 && MillisecondsPerDay == 86'400'000);

// These are the values of a date and a time of day as people write them: months
// 1..12, days 1..31 (the longest month's), hours 0..23.
inline constexpr int FirstMonthNumber = MonthNumber(January);
inline constexpr int LastMonthNumber = MonthNumber(December);
inline constexpr int FirstDayOfMonth = 1;
inline constexpr int LastDayOfMonth = *std::max_element(DaysInMonth.begin(), DaysInMonth.end());
inline constexpr int FirstHourOfDay = 0;
inline constexpr int LastHourOfDay = HoursPerDay - 1;
static_assert(LastDayOfMonth == 31);

// These are the values of a clock time finer than the hour: minutes and seconds
// 0..59, milliseconds 0..999.
inline constexpr int FirstMinuteOfHour = 0;
inline constexpr int LastMinuteOfHour = MinutesPerHour - 1;
inline constexpr int FirstSecondOfMinute = 0;
inline constexpr int LastSecondOfMinute = SecondsPerMinute - 1;
inline constexpr int FirstMillisecondOfSecond = 0;
inline constexpr int LastMillisecondOfSecond = MillisecondsPerSecond - 1;

// Whether `value` lies in low..high, both ends included, as every range
// above is written: Within(12, FirstMonthNumber, LastMonthNumber) is true.
constexpr bool Within(int value, int low, int high) { return value >= low && value <= high; }

// These are the years as temvo takes them typed: four digits from 1583, the first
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

// TypedYear gives the year a typed value means, by its value alone (so "0079" is 2079):
// 0..99 through TwoDigitYearWindows, FirstTypedYear..LastTypedYear as it is,
// and -1 for any other.
//   TypedYear(96) == 1996   TypedYear(1583) == 1583   TypedYear(100) == -1
constexpr int TypedYear(int64_t value) {
  for (const TwoDigitYears& w : TwoDigitYearWindows) {
    if (value >= w.low && value <= w.high) return static_cast<int>(value) + w.century;
  }
  return value >= FirstTypedYear && value <= LastTypedYear ? static_cast<int>(value) : -1;
}

// A Gregorian leap year is divisible by 4 and not by 100, or divisible by 400.
//   IsLeapYear(1996) == true, IsLeapYear(1900) == false,
//   IsLeapYear(2000) == true, IsLeapYear(2323) == false.
// Negative years are tested by truncating remainders, so -4 is a leap year.
// Inline: every conversion asks it, some twice.
constexpr bool IsLeapYear(Year year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Gives the days of `month` in `year`: DaysInMonth's, and one more for February
// of a leap year.
//   DaysInMonthOf(February, 1985) == 28   DaysInMonthOf(February, 2000) == 29
constexpr int DaysInMonthOf(MonthOfYear month, Year year) {
  return DaysInMonth[static_cast<size_t>(month)] + (month == February && IsLeapYear(year) ? 1 : 0);
}

// Gives the day of the year of `date`, 1 on 1 January. The day is not checked
// against the month's length and counts on past its end.
//   DayOfYear({11, April, 1996}) == 102   DayOfYear({31, February, 1900}) == 62
// A caller that knows already whether the year is a leap year (temvo's
// year part, which needs it again) passes it, so that it is found once.
constexpr int DayOfYear(DateRecord date, bool leap) {
  return date.day + DaysBeforeMonth[static_cast<size_t>(date.month)] +
         (date.month > February && leap ? 1 : 0);
}
constexpr int DayOfYear(DateRecord date) { return DayOfYear(date, IsLeapYear(date.year)); }

// MonthStartsByLeap holds the first day of each month, counted from 0 on 1
// January, in a common year (MonthStartsByLeap[0]) and in a leap year
// ([1]): DayOfYear's rule as a table, for the loops over many instants,
// which look a month's start up rather than compare for the leap day.
//   MonthStartsByLeap[1][March] == 60   MonthStartsByLeap[0][December] == 334
constexpr MonthTable MonthStartsOf(bool leap) {
  MonthTable starts{};
  for (size_t m = January; m <= December; ++m) {
    starts[m] = static_cast<int16_t>(DayOfYear({0, static_cast<MonthOfYear>(m), 0}, leap));
  }
  return starts;
}
inline constexpr MonthTable MonthStartsByLeap[2] = {MonthStartsOf(false), MonthStartsOf(true)};
static_assert(MonthStartsByLeap[1][March] == 60 && MonthStartsByLeap[0][December] == 334);

// This is the Gregorian day count, the library's one: by its cycles, in exact
// integer steps with no table and no call, fast enough for a loop over
// many unrelated instants. 400 years are 146097 days, a century of them
// 36524 (the cycle's last one more), four years 1461 (a century's last
// four one less).
inline constexpr uint32_t DaysPerCycle = 146097;
inline constexpr uint32_t DaysPerCentury = 36524;
inline constexpr uint32_t DaysPerFourYears = 1461;
inline constexpr uint32_t DaysPerCommonYear = DaysInCommonYear;

// CycleBase is the first year of a cycle (a year 1 more than a multiple of 400, so that
// each cycle ends on its leap century) before every year a date holds:
// counted from its 1 January, every day of the years is a count from 0, and
// each division rounds down.
inline constexpr int64_t CycleBase = -32799;
static_assert((CycleBase - 1) % 400 == 0 && CycleBase < FirstYear);

// Gives the days from 1 January of CycleBase to 1 January of `year`, for any
// year from CycleBase up.
constexpr int64_t DaysFromCycleBase(int64_t year) {
  const int64_t years = year - CycleBase;
  return years * int64_t{DaysPerCommonYear} + years / 4 - years / 100 + years / 400;
}

// Gives the days from 1970-01-01 to 1 January of `year`, for any year from
// CycleBase up (FirstYear..LastYear + 1 among them).
//   DaysToNewYear(2000) == 10957   DaysToNewYear(1969) == -365
constexpr int64_t DaysToNewYear(int64_t year) {
  return DaysFromCycleBase(year) - DaysFromCycleBase(1970);
}
static_assert(DaysToNewYear(1970) == 0 && DaysToNewYear(2000) == 10957 &&
              DaysToNewYear(1969) == -365 && DaysToNewYear(1600) == -135140);

// A YearAndDay is a day as its year and the day of that year.
struct YearAndDay {
  int64_t year;
  int64_t dayOfYear;  // 0 on 1 January
};

// YearAndDayOf gives the year and day of the year of `day`, a day after 1970-01-01 (before
// it, below 0) within the years FirstYear..LastYear: DaysToNewYear read
// back.
//   YearAndDayOf(0) -> {1970, 0}   YearAndDayOf(-1) -> {1969, 364}
constexpr YearAndDay YearAndDayOf(int64_t day) {
  // Below 2^32 from the base, so the steps run in 32 bits.
  auto rest = static_cast<uint32_t>(day + DaysFromCycleBase(1970));
  const uint32_t cycles = rest / DaysPerCycle;
  rest -= cycles * DaysPerCycle;
  // The cycle's last day (its 146096th) is the last of its fourth century.
  const uint32_t centuries = std::min(rest / DaysPerCentury, uint32_t{3});
  rest -= centuries * DaysPerCentury;
  const uint32_t fours = rest / DaysPerFourYears;
  rest -= fours * DaysPerFourYears;
  // And the fourth year of four holds the leap day, 365.
  const uint32_t years = std::min(rest / DaysPerCommonYear, uint32_t{3});
  rest -= years * DaysPerCommonYear;
  return {CycleBase + 400 * int64_t{cycles} + 100 * int64_t{centuries} + 4 * int64_t{fours} +
              int64_t{years},
          int64_t{rest}};
}
static_assert(YearAndDayOf(0).year == 1970 && YearAndDayOf(-1).year == 1969 &&
              YearAndDayOf(-1).dayOfYear == 364 && YearAndDayOf(11057).dayOfYear == 100);

// Gives the proleptic Gregorian serial day number; 1 January of year 1 is day 1.
//   DayNumber({1, January, 2}) == 366
//   DayNumber({11, April, 1996}) - DayNumber({1, January, 1996}) == 101
// Surprise: the day is not checked against the month's length and counts on
// past its end: {31, February, 1900} has the number of {3, March, 1900}.
// Exact for every year a date holds: 1 January of year 0 is day -365.
int32_t DayNumber(DateRecord date);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_CALENDAR_CALENDAR_H_
