#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace stardate {

std::string WholeNumberText(int64_t n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return {digits, end};
}

std::string TwoDigitText(uint16_t n) {
  const std::string text = WholeNumberText(n);
  return text.size() == 1 ? '0' + text : text;
}

namespace {

// True when x lies exactly halfway between two neighbours with `places`
// decimals. x = m * 2^e with m odd; then 2 * x * 10^places = m * 5^places *
// 2^(e + places + 1) is an odd whole number exactly when e == -(places + 1).
bool IsHalfway(double x, int places) {
  if (x == 0 || !std::isfinite(x)) return false;
  int exponent = 0;
  double mantissa = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
  // Shift the 53-bit mantissa into a whole number and strip its trailing
  // zero bits so that it is odd.
  auto m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
  exponent -= 53;
  while ((m & 1) == 0) {
    m >>= 1;
    ++exponent;
  }
  return exponent == -(places + 1);
}

}  // namespace

std::string FixedPointText(double x, int places) {
  if (x == 0) x = 0;  // -0.0 is not negative
  // printf rounds the exact value correctly but sends exact halves to the even
  // neighbour; the next double away from zero rounds away from zero instead.
  if (IsHalfway(x, places)) x = std::nextafter(x, x < 0 ? -INFINITY : INFINITY);
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%.*f", places, x);
  if (length < 0) return {};
  return {text, static_cast<size_t>(length) < sizeof text ? static_cast<size_t>(length)
                                                          : sizeof text - 1};
}

}  // namespace stardate
