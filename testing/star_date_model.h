// Models temvo's star-date text in whole numbers, apart from
// stardate/ so that the fuzzers can hold temvo's report to it.
#ifndef TESTING_STAR_DATE_MODEL_H_
#define TESTING_STAR_DATE_MODEL_H_

#include <cstdint>
#include <string>

namespace stardate::model {

// IsLeap applies the Gregorian rule to any year: 2000 and -400 are leap years, 1900 not.
bool IsLeap(int64_t year);

// StarDateText gives the star date temvo prints for `hours` whole hours into `year`: the
// years since 2323, a comma, and hours * 100,000 over the year's hours,
// rounded half away from zero, as thousandths with two decimals filled
// to six characters.
//   StarDateText(1996, 101 * 24 + 13) == "-327,277.44"
// temvo computes hours * (1000 / yearHours) in doubles and rounds that; the
// two agree because no quotient lies near a half. A tie would need
// 2 * hours * 100000 == (2k + 1) * yearHours, but the left side holds 2^6
// and the right only the 2^3 of 8760 or the 2^4 of 8784; so the exact
// quotient lies at least 1 / (2 * 8784) hundredths (some 5.7e-7 of a
// unit) from any half, far beyond a double's error below 1000 (about
// 1e-13).
std::string StarDateText(int64_t year, int64_t hours);

}  // namespace stardate::model

#endif  // TESTING_STAR_DATE_MODEL_H_
