// Writes the decimal texts of whole and real numbers as both programs print them.
#ifndef STARDATE_INTERNAL_NUMBERS_NUMBER_TEXT_H_
#define STARDATE_INTERNAL_NUMBERS_NUMBER_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace stardate {

// WholeNumberText gives the decimal digits of n, with a leading "-" when negative; no fill and no
// grouping.  WholeNumberText(-327) == "-327", WholeNumberText(0) == "0".
std::string WholeNumberText(int64_t n);

// These write the same texts at `at`, for a caller building a longer text in
// place; each returns the end of what it wrote, which is at most 20
// characters (WholeNumberText) or 5 (TwoDigitText).
char* WriteWholeNumberText(char* at, int64_t n);
char* WriteTwoDigitText(char* at, uint16_t n);

// TwoDigitText gives WholeNumberText of n with a "0" in front when that is one digit, as the
// minutes of a clock time are written; n is unsigned.
//   TwoDigitText(6) == "06", TwoDigitText(60) == "60", TwoDigitText(0) == "00"
std::string TwoDigitText(uint16_t n);

// FixedPointText gives x rounded to `places` decimals, half away from zero on the exact binary
// value, in plain notation: a "." and exactly `places` digits when places > 0,
// no point when places == 0.
//   FixedPointText(13.0, 0) == "13"     FixedPointText(5.5, 2) == "5.50"
//   FixedPointText(0.125, 2) == "0.13"  FixedPointText(-2.5, 0) == "-3"
// Surprises: a negative x keeps its "-" even when it rounds to zero
// (FixedPointText(-0.004, 2) == "-0.00"), while -0.0 is not negative and
// prints as "0.00"; and 2.675 gives "2.67", because the double nearest to
// 2.675 lies just below it. `places` is at most 20.
std::string FixedPointText(double x, int places);

// RoundedScaled gives the digits of FixedPointText(x, places) without the sign and the point,
// as a whole number: |x| times 10^places, rounded half away from zero on
// the exact value of x. For |x| < 2^53 and places 0..3.
//   RoundedScaled(277.436, 2) == 27744   RoundedScaled(0.125, 2) == 13
//   RoundedScaled(-2.5, 0) == 3          RoundedScaled(999.995, 2) == 100000
uint64_t RoundedScaled(double x, int places);

// WriteFixedPointText writes the same text at `at` when it fits in `room` characters, which 24
// always is for |x| < 2^53 and places <= 3. Returns its length, written or
// not.
size_t WriteFixedPointText(char* at, size_t room, double x, int places);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_NUMBERS_NUMBER_TEXT_H_
