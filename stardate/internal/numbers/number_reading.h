// Reads a whole text as a number, the one way both programs read numbers.
#ifndef STARDATE_INTERNAL_NUMBERS_NUMBER_READING_H_
#define STARDATE_INTERNAL_NUMBERS_NUMBER_READING_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stardate {

// Takes '0'..'9' only, whatever the locale.
constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// ReadSign is the one reading of a sign: an optional "+" or "-" at text[i], which moves
// i past it. True for "-".
//   "-5" with i 0 -> true, i 1     "5" with i 0 -> false, i 0
bool ReadSign(std::string_view text, size_t& i);

// A NumberReading is the outcome of reading a text as a number. On success `position` is 0.
// On failure `value` is 0 and `position` is the 1-based position of the
// first character that cannot be used, or one past the last character read
// when the text ends too early or the value is too large.
template <typename T>
struct NumberReading {
  T value;
  size_t position;
  bool ok() const { return position == 0; }
};

// ReadWholeNumber reads a whole number: leading spaces (blanks only, no tabs), an optional "+" or
// "-", then either decimal digits whose value fits in 32 bits signed, or "$"
// and hexadecimal digits in either case.
//   ReadWholeNumber("  +7") -> 7        ReadWholeNumber("$C") -> 12
//   ReadWholeNumber("12 ") -> fails at 3 (trailing blanks are left over)
// Surprise: hexadecimal has no size test; only the last eight digits count,
// and eight digits from "8" up are negative: "$1FFFFFFFF" and "$FFFFFFFF"
// both read as -1.
NumberReading<int32_t> ReadWholeNumber(std::string_view text);

// ReadRealNumber reads a real number: leading spaces, an optional sign, then digits with an
// optional "." and fraction, or "." and a fraction; then optionally "E" or
// "e" and an exponent, read by the whole-number rule, within -63..63.
// The value is the double nearest to the exact decimal value.
//   ReadRealNumber("41153.7") -> 41153.7   ReadRealNumber("5.") -> 5
//   ReadRealNumber("1e64") -> fails at 5   ReadRealNumber("1e$A") -> 1e10
// Surprises: the fraction may be empty, so a lone "." reads as 0; a value
// too small to hold reads as 0, one too large to hold fails; there is no
// hexadecimal form for the number itself.
NumberReading<double> ReadRealNumber(std::string_view text);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_NUMBERS_NUMBER_READING_H_
