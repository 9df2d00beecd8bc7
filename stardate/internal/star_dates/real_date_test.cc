#include "stardate/internal/star_dates/real_date.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stardate {

namespace {

// The last representable year parts before 1000 must still land on 31
// December, never on a 32nd.
TEST(ToRealDate, LastInstantsOfTheYear) {
  for (int16_t year : {int16_t{2323}, int16_t{2324}}) {
    double part = 1000;
    for (int step = 0; step < 200; ++step) {
      part = std::nextafter(part, 0);
      const RealDate date = ToRealDate(year, part);
      ASSERT_EQ(date.month, December) << part;
      ASSERT_EQ(date.day, 31) << part;
      ASSERT_EQ(date.hour, 23) << part;
      ASSERT_EQ(date.minutes, 60) << part;
    }
  }
}

// Next to every day's end of a common and a leap year, where rounding can
// leave the hour of the day a hair below 0 or at 24: the doubles around each
// mark, as year parts, give an hour of 0..23 and minutes of 0..60, so that
// neither a "-0" hour nor a minute of -1 (65535 as unsigned) can be printed.
TEST(ToRealDate, NeverANegativeHourOrMinuteNextToADaysEnd) {
  for (const int16_t year : {int16_t{2323}, int16_t{2324}}) {
    const double hoursInYear = year == 2324 ? 8784 : 8760;
    for (int day = 1; day * 24 < hoursInYear; ++day) {
      double part = day * 24 * 1000 / hoursInYear;
      for (int step = 0; step < 9; ++step) part = std::nextafter(part, 0);
      for (int step = 0; step < 16; ++step) {
        part = std::nextafter(part, 1000);
        const RealDate date = ToRealDate(year, part);
        ASSERT_GE(date.hour, 0) << year << " " << part;
        ASSERT_LE(date.hour, 23) << year << " " << part;
        ASSERT_GE(date.minutes, 0) << year << " " << part;
        ASSERT_LE(date.minutes, 60) << year << " " << part;
      }
    }
  }
}

}  // namespace

}  // namespace stardate
