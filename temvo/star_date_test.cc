/*
 * Checks YearPart against hours counted by hand, in common and leap years and past a month's end.
 */
#include "temvo/star_date.h"

#include <gtest/gtest.h>

namespace {

TEST(YearPart, FollowsTheHoursOfTheYear) {
  // 31 + 29 + 31 + 10 = 101 whole days precede 11 April in leap year 1996.
  EXPECT_DOUBLE_EQ(YearPart({11, April, 1996}, 13), (101 * 24 + 13) * 1000.0 / 8784);
  EXPECT_EQ(YearPart({1, January, 2323}, 0), 0);
  EXPECT_DOUBLE_EQ(YearPart({31, December, 2323}, 23), 8759 * 1000.0 / 8760);
  EXPECT_DOUBLE_EQ(YearPart({31, December, 2000}, 23), 8783 * 1000.0 / 8784);
  EXPECT_EQ(YearPart({31, February, 1900}, 0), YearPart({3, March, 1900}, 0));
}

}  // namespace
