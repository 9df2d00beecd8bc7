/*
 * Checks the star-date arithmetic in both directions: dates and hours to a year part, and star
 * dates split back into a year and a part. Expected parts are written as hours times 1000 over the
 * hours of the year, apart from the scale the code uses. The split is tried at the doubles around
 * year boundaries, and its results, with those of the text reader, then go through the range
 * check.
 */
#include "stardate/internal/star_dates/year_part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stardate/internal/star_dates/star_date_text.h"

namespace stardate {

namespace {

TEST(YearPart, FollowsTheHoursOfTheYear) {
  // The expected value divides once while YearPart multiplies by a rounded scale, so the last bits
  // may differ; EXPECT_DOUBLE_EQ allows for that.
  EXPECT_DOUBLE_EQ(YearPart({11, April, 1996}, 13), (101 * 24 + 13) * 1000.0 / 8784);
  EXPECT_EQ(YearPart({1, January, 2323}, 0), 0);
  EXPECT_DOUBLE_EQ(YearPart({31, December, 2323}, 23), 8759 * 1000.0 / 8760);
  EXPECT_DOUBLE_EQ(YearPart({31, December, 2000}, 23), 8783 * 1000.0 / 8784);
  // Both are day 62 of 1900: 31 + 31, and 31 + 28 + 3.
  EXPECT_EQ(YearPart({31, February, 1900}, 0), YearPart({3, March, 1900}, 0));
}

TEST(HoursInYear, CommonAndLeapYears) {
  EXPECT_EQ(HoursInYear(2323), 8760);
  EXPECT_EQ(HoursInYear(1996), 8784);
  // 1900 divides by 100 but not by 400, so it is a common year; 2000 divides by 400.
  EXPECT_EQ(HoursInYear(1900), 8760);
  EXPECT_EQ(HoursInYear(2000), 8784);
}

TEST(YearAndPartFrom, BringsThePartIntoTheYear) {
  const struct {
    int64_t years;
    double part;
    YearAndPart expected;
  } Cases[] = {
      {0, 0, {2323, 0}},          {0, 999.5, {2323, 999.5}}, {0, 1000, {2324, 0}},
      {0, 0.1, {2323, 0.1}},  // a part in the year is left exactly as it is
      {-1, 999.5, {2322, 999.5}}, {0, -0.5, {2322, 999.5}},  {-327, 277.44, {1996, 277.44}},
  };
  for (const auto& c : Cases) {
    const YearAndPart star = YearAndPartFrom(c.years, c.part);
    EXPECT_EQ(star.year, c.expected.year) << c.years << " " << c.part;
    EXPECT_EQ(star.yearPart, c.expected.yearPart) << c.years << " " << c.part;
  }
}

TEST(SplitStarDate, PartStaysWithinTheYear) {
  // The doubles next to each multiple of 1000 are where rounding could leave
  // the part at 1000 or below 0.
  for (double edge : {0.0, 1000.0, -1000.0, 30444000.0, -35091000.0, 2e6}) {
    double s = edge;
    // Going 64 doubles down and then 128 up tests the 63 below the edge, the edge itself and the
    // 64 above it.
    for (int step = 0; step < 64; ++step) s = std::nextafter(s, -INFINITY);
    for (int step = 0; step < 128; ++step) {
      s = std::nextafter(s, INFINITY);
      const YearAndPart star = SplitStarDate(s);
      ASSERT_GE(star.yearPart, 0) << s;
      ASSERT_LT(star.yearPart, 1000) << s;
      ASSERT_NEAR(static_cast<double>(star.year - 2323) * 1000 + star.yearPart, s, 1e-6) << s;
    }
  }
}

TEST(InDateRange, SixteenBitYears) {
  EXPECT_TRUE(InDateRange(SplitStarDate(30444999.99)));
  // 30445 years after 2323 is 32768, one more than 16 bits hold; below zero, -35091000.001 rounds
  // down to -35092 years, which is -32769.
  EXPECT_FALSE(InDateRange(SplitStarDate(30445000)));
  EXPECT_TRUE(InDateRange(SplitStarDate(-35091000)));
  EXPECT_FALSE(InDateRange(SplitStarDate(-35091000.001)));
  EXPECT_FALSE(InDateRange(SplitStarDate(1e63)));
  EXPECT_FALSE(InDateRange(SplitStarDate(-1e300)));
  EXPECT_FALSE(InDateRange(*ReadStarDateText("99999999999999999999,000.0")));
  EXPECT_FALSE(InDateRange(*ReadStarDateText("-99999999999999999999,000.0")));
}

}  // namespace

}  // namespace stardate
