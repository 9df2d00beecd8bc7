// Computes the unrounded star date of a date and hour as the library
// documents it, apart from the library: the hours come from
// std::chrono's day arithmetic, not from the calendar unit, so a test can
// hold ToStarDate's `part` and `value` to it bit for bit.
#ifndef TESTING_CHRONO_STAR_DATE_H_
#define TESTING_CHRONO_STAR_DATE_H_

#include <cstdint>

namespace stardate {

struct ChronoStarDate {
  int64_t hours;        // since 0:00 on 1 January of the year
  int64_t hoursInYear;  // 8760, or 8784 in a leap year
  double part;          // hours * (1000.0 / hoursInYear): the rounded scale, then the product
  double value;         // (year - 2323) * 1000.0 + part
};

// `hour` o'clock on `day` `month` `year`, for years -32767..32767 (those
// std::chrono::year holds). A day past the month's end counts on into the
// next month, as temvo's dates do:
//   ChronoStarDateOf(1900, 2, 31, 0).hours == ChronoStarDateOf(1900, 3, 3, 0).hours == 1464
//   ChronoStarDateOf(1996, 4, 11, 13) == {2437, 8784, 277.436..., -326722.563...}
ChronoStarDate ChronoStarDateOf(int year, int month, int day, int hour);

}  // namespace stardate

#endif  // TESTING_CHRONO_STAR_DATE_H_
