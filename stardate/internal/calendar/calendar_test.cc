#include "stardate/internal/calendar/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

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

// Every day 1..31 of every month of the years 1 to 32767 against
// std::chrono, which counts a day past the month's end on into the next
// month as well; for years 0 and below, within the one day that truncating
// division can cost.
TEST(DayNumber, AgreesWithChronoOverTheWholeRange) {
  const chr::sys_days origin = chr::year{1} / chr::January / 1;
  EXPECT_EQ(DayNumber(Date(1, January, 0)), -364);  // the proleptic count is -365
  int offByOne = 0;
  for (int year = -32767; year <= 32767; ++year) {
    ASSERT_EQ(IsLeapYear(static_cast<int16_t>(year)), chr::year{year}.is_leap()) << year;
    for (int month = January; month <= December; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const chr::sys_days expected = chr::year{year} /
                                       chr::month(static_cast<unsigned>(month + 1)) /
                                       chr::day(static_cast<unsigned>(day));
        const int32_t number = DayNumber(Date(day, static_cast<MonthOfYear>(month), year));
        const auto proleptic = (expected - origin).count() + 1;
        if (year >= 1) {
          ASSERT_EQ(number, proleptic) << year << '-' << month + 1 << '-' << day;
        } else {
          ASSERT_LE(std::abs(number - proleptic), 1) << year << '-' << month + 1 << '-' << day;
          offByOne += number != proleptic;
        }
      }
    }
  }
  EXPECT_GT(offByOne, 0);
}

}  // namespace

}  // namespace stardate
