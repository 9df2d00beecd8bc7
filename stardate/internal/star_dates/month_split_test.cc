#include "stardate/internal/star_dates/month_split.h"

#include <gtest/gtest.h>

#include <chrono>

namespace stardate {

namespace {

namespace chr = std::chrono;

TEST(BuildMonthEnds, CommonAndLeapYears) {
  EXPECT_EQ(BuildMonthEnds(2323),
            (MonthEnds{744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760}));
  EXPECT_EQ(BuildMonthEnds(2000),
            (MonthEnds{744, 1440, 2184, 2904, 3648, 4368, 5112, 5856, 6576, 7320, 8040, 8784}));
}

TEST(SplitMonth, MarksDayEndsAndTheLastHours) {
  const struct {
    double hours;
    int16_t year;
    MonthOfYear month;
    uint16_t start;
    double day;
    double hour;
  } Cases[] = {
      {153.7 * 8760 / 1000, 2323, February, 744, 26, 153.7 * 8760 / 1000 - 744 - 25 * 24},
      {0, 2323, January, 0, 1, 0},
      {744.0048, 2323, February, 744, 1, 744.0048 - 744},
      {744, 2323, January, 0, 32, 0},  // on the mark: the earlier month
      {1416, 2323, February, 744, 29, 0},
      {1416, 2000, February, 744, 29, 0},
      {1440, 2000, February, 744, 30, 0},
      {1440.5, 2000, March, 1440, 1, 0.5},
      {8016.25, 2323, December, 8016, 1, 0.25},
      {8759.999, 2323, December, 8016, 31, 8759.999 - 8016 - 30 * 24},
      // Next to the end of 4 January: the double just below 96 rounds into
      // day 5 at an hour of -1.4e-14, and stays there; the one below that is
      // still day 4.
      {95.999999999999972, 2323, January, 0, 4, 95.999999999999972 - 72},
      {95.999999999999986, 2323, January, 0, 5, 0},
      {96, 2323, January, 0, 5, 0},
      // Next to the end of 5 January: the double below 120 comes out at hour
      // 24 of day 5, which is day 6 at 0.
      {119.99999999999997, 2323, January, 0, 5, 119.99999999999997 - 96},
      {119.99999999999999, 2323, January, 0, 6, 0},
      {120, 2323, January, 0, 6, 0},
  };
  for (const auto& c : Cases) {
    const MonthStart month = FindMonth(BuildMonthEnds(c.year), c.hours);
    EXPECT_EQ(month.month, c.month) << c.hours;
    EXPECT_EQ(month.start, c.start) << c.hours;
    const MonthSplit split = SplitMonth(month, c.hours);
    EXPECT_EQ(split.day, c.day) << c.hours;
    EXPECT_NEAR(split.hourOfDay, c.hour, 1e-9) << c.hours;
    EXPECT_LT(split.hourOfDay, 24) << c.hours;
  }
  const MonthSplit february = SplitMonth({February, 744}, 153.7 * 8760 / 1000);
  EXPECT_EQ(february.day, 26);
  EXPECT_NEAR(february.hourOfDay, 2.41, 0.01);
}

// Holds half past every hour of a common and a leap year to std::chrono.
TEST(SplitMonth, EveryHourOfTheYearAgreesWithChrono) {
  for (int year : {2323, 2324}) {
    const MonthEnds ends = BuildMonthEnds(static_cast<Year>(year));
    const chr::sys_days first = chr::year{year} / chr::January / 1;
    const int hoursInYear = chr::year{year}.is_leap() ? 8784 : 8760;
    for (int hour = 0; hour < hoursInYear; ++hour) {
      const chr::year_month_day expected{first + chr::days{hour / 24}};
      const MonthStart month = FindMonth(ends, hour + 0.5);
      const MonthSplit split = SplitMonth(month, hour + 0.5);
      ASSERT_EQ(static_cast<unsigned>(month.month) + 1, static_cast<unsigned>(expected.month()));
      ASSERT_EQ(split.day, static_cast<unsigned>(expected.day())) << year << " " << hour;
      ASSERT_DOUBLE_EQ(split.hourOfDay, hour % 24 + 0.5);
    }
  }
}

}  // namespace

}  // namespace stardate
