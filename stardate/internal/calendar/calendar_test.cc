#include "stardate/internal/calendar/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace stardate {

namespace {

namespace chr = std::chrono;

DateRecord Date(int day, MonthOfYear month, int year) {
  return {static_cast<int8_t>(day), month, static_cast<int16_t>(year)};
}

// The month tables are proven against std::chrono below; these conversions
// are proven where the program is compiled.
static_assert(MonthFromNumber(1) == January && MonthFromNumber(12) == December);
static_assert(MonthNumber(January) == 1 && MonthNumber(MonthFromNumber(4)) == 4);
static_assert(Within(1, 1, 12) && Within(12, 1, 12) && !Within(0, 1, 12) && !Within(13, 1, 12));
static_assert(SecondsPerHour == 3600 && MillisecondsPerMinute == 60'000 &&
              MillisecondsPerHour == 3'600'000);

TEST(MonthName, InCalendarOrder) {
  const char* Names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  for (int m = January; m <= December; ++m) {
    EXPECT_EQ(MonthName(static_cast<MonthOfYear>(m)), Names[m]);
  }
}

TEST(IsLeapYear, GregorianRuleWithTruncatingRemainders) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_FALSE(IsLeapYear(2323));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(-4));
  EXPECT_FALSE(IsLeapYear(-100));
}

TEST(DayNumber, SerialDaysAndADayPastTheMonthsEnd) {
  EXPECT_EQ(DayNumber(Date(1, January, 1)), 1);
  EXPECT_EQ(DayNumber(Date(31, December, 1)), 365);
  EXPECT_EQ(DayNumber(Date(1, January, 2)), 366);
  EXPECT_EQ(DayNumber(Date(11, April, 1996)) - DayNumber(Date(1, January, 1996)), 101);
  EXPECT_EQ(DayNumber(Date(1, March, 2000)) - DayNumber(Date(28, February, 2000)), 2);
  EXPECT_EQ(DayNumber(Date(1, March, 1900)) - DayNumber(Date(28, February, 1900)), 1);
  EXPECT_EQ(DayNumber(Date(31, February, 1900)), DayNumber(Date(3, March, 1900)));
}

// Every day 1..31 of every month of the years -32767 to 32767 against
// std::chrono, which counts a day past the month's end on into the next
// month as well.
TEST(DayNumber, AgreesWithChronoOverTheWholeRange) {
  const chr::sys_days origin = chr::year{1} / chr::January / 1;
  EXPECT_EQ(DayNumber(Date(1, January, 0)), -365);
  for (int year = -32767; year <= 32767; ++year) {
    ASSERT_EQ(IsLeapYear(static_cast<int16_t>(year)), chr::year{year}.is_leap()) << year;
    for (int month = January; month <= December; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const chr::sys_days expected = chr::year{year} /
                                       chr::month(static_cast<unsigned>(month + 1)) /
                                       chr::day(static_cast<unsigned>(day));
        const int32_t number = DayNumber(Date(day, static_cast<MonthOfYear>(month), year));
        const auto proleptic = (expected - origin).count() + 1;
        ASSERT_EQ(number, proleptic) << year << '-' << month + 1 << '-' << day;
      }
    }
  }
}

// DayNumber to the day as it counts the leap days before a year: the years
// before it over 4, less over 100, more over 400, each rounded down.
TEST(DayNumber, CountsTheLeapDaysBeforeAYearOverTheWholeRange) {
  const auto down = [](int64_t n, int64_t d) { return n / d - (n % d < 0 ? 1 : 0); };
  for (int year = FirstYear; year <= LastYear; ++year) {
    const int before = year - 1;
    const int64_t leapDays = down(before, 4) - down(before, 100) + down(before, 400);
    for (int month = January; month <= December; ++month) {
      const auto m = static_cast<MonthOfYear>(month);
      const bool leapDay = month > February && IsLeapYear(static_cast<Year>(year));
      for (int day = 1; day <= 31; ++day) {
        const int64_t expected = int64_t{365} * before + leapDays +
                                 DaysBeforeMonth[static_cast<size_t>(month)] + day +
                                 (leapDay ? 1 : 0);
        ASSERT_EQ(DayNumber(Date(day, m, year)), expected)
            << year << '-' << month + 1 << '-' << day;
      }
    }
  }
}

// The first of every month of every year a date holds, and the new year
// after the last, against std::chrono's days since 1970-01-01. Its years
// stop at -32767; -32768, a leap year, is 366 days before it.
TEST(DaysToNewYear, AgreesWithChronoOnTheFirstOfEveryMonth) {
  const auto chronoDays = [](int year, int month) -> int64_t {
    if (year < -32767) {
      return (chr::sys_days{chr::year{year + 1} / chr::January / 1}.time_since_epoch() -
              chr::days{DaysInLeapYear})
                 .count() +
             MonthStartsByLeap[1][static_cast<size_t>(month)];
    }
    const chr::sys_days first = chr::year{year} / chr::month(static_cast<unsigned>(month + 1)) / 1;
    return first.time_since_epoch().count();
  };
  ASSERT_TRUE(IsLeapYear(static_cast<Year>(FirstYear)));
  for (int year = FirstYear; year <= LastYear; ++year) {
    const int leap = IsLeapYear(static_cast<Year>(year)) ? 1 : 0;
    for (int month = January; month <= December; ++month) {
      const int64_t expected = chronoDays(year, month);
      const int16_t start = MonthStartsByLeap[leap][static_cast<size_t>(month)];
      ASSERT_EQ(DaysToNewYear(year) + start, expected) << year << '-' << month + 1;
      const YearAndDay at = YearAndDayOf(expected);
      ASSERT_EQ(at.year, year) << year << '-' << month + 1;
      ASSERT_EQ(at.dayOfYear, start) << year << '-' << month + 1;
      ASSERT_EQ(DayOfYear(Date(1, static_cast<MonthOfYear>(month), year)), start + 1);
    }
  }
  EXPECT_EQ(DaysToNewYear(LastYear + 1),
            chr::sys_days{chr::year{32767} / chr::December / 31}.time_since_epoch().count() + 1);
}

// Every day of the years a date holds, walked one at a time from the
// first, by the month lengths alone, read back as its year and day.
TEST(YearAndDayOf, ReadsBackEveryDayOfTheRange) {
  int64_t day = DaysToNewYear(FirstYear);
  for (int year = FirstYear; year <= LastYear; ++year) {
    ASSERT_EQ(DaysToNewYear(year), day) << year;
    int64_t dayOfYear = 0;
    for (int month = January; month <= December; ++month) {
      const int length = DaysInMonthOf(static_cast<MonthOfYear>(month), static_cast<Year>(year));
      for (int d = 0; d < length; ++d, ++day, ++dayOfYear) {
        const YearAndDay at = YearAndDayOf(day);
        ASSERT_TRUE(at.year == year && at.dayOfYear == dayOfYear)
            << day << ": " << at.year << ' ' << at.dayOfYear << ", not " << year << ' '
            << dayOfYear;
      }
    }
  }
  EXPECT_EQ(DaysToNewYear(LastYear + 1), day);
}

}  // namespace

}  // namespace stardate
