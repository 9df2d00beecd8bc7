#include "temvo/star_date.h"

#include <gtest/gtest.h>

namespace {

TEST(YearPart, FollowsTheHoursOfTheYear) {
  EXPECT_DOUBLE_EQ(YearPart({11, April, 1996}, 13), (101 * 24 + 13) * 1000.0 / 8784);
  EXPECT_EQ(YearPart({1, January, 2323}, 0), 0);
  EXPECT_DOUBLE_EQ(YearPart({31, December, 2323}, 23), 8759 * 1000.0 / 8760);
  EXPECT_DOUBLE_EQ(YearPart({31, December, 2000}, 23), 8783 * 1000.0 / 8784);
  EXPECT_EQ(YearPart({31, February, 1900}, 0), YearPart({3, March, 1900}, 0));
}

TEST(StarDateText, YearsCommaAndZeroFilledYearPart) {
  EXPECT_EQ(StarDateText(1996, YearPart({11, April, 1996}, 13)), "-327,277.44");
  EXPECT_EQ(StarDateText(2323, 0), "0,000.00");
  EXPECT_EQ(StarDateText(2364, 153.7), "41,153.70");
  EXPECT_EQ(StarDateText(2322, 5.004), "-1,005.00");
  EXPECT_EQ(StarDateText(2323, 0.125), "0,000.13");
  EXPECT_EQ(StarDateText(9999, YearPart({31, December, 9999}, 23)), "7676,999.89");
}

}  // namespace
