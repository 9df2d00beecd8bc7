#include "stardate/internal/numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace stardate {

char* WriteWholeNumberText(char* at, int64_t n) {
  // Every sentence holds four numbers of dates, and every star date's text
  // one, which are mostly these: written digit by digit, without the
  // general conversion.
  if (n < 0 && n > -10000) {
    *at++ = '-';
    n = -n;
  }
  if (n >= 0 && n < 10000) {
    const auto u = static_cast<uint32_t>(n);
    const auto digit = [](uint32_t d) { return static_cast<char>('0' + d); };
    if (u < 10) {
      at[0] = digit(u);
      return at + 1;
    }
    if (u < 100) {
      at[0] = digit(u / 10);
      at[1] = digit(u % 10);
      return at + 2;
    }
    if (u < 1000) {
      at[0] = digit(u / 100);
      at[1] = digit(u / 10 % 10);
      at[2] = digit(u % 10);
      return at + 3;
    }
    at[0] = digit(u / 1000);
    at[1] = digit(u / 100 % 10);
    at[2] = digit(u / 10 % 10);
    at[3] = digit(u % 10);
    return at + 4;
  }
  char digits[20];
  const char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return std::copy(static_cast<const char*>(digits), end, at);
}

char* WriteTwoDigitText(char* at, uint16_t n) {
  if (n < 10) *at++ = '0';
  return WriteWholeNumberText(at, n);
}

std::string WholeNumberText(int64_t n) {
  char digits[20];
  return {digits, WriteWholeNumberText(digits, n)};
}

std::string TwoDigitText(uint16_t n) {
  char digits[5];
  return {digits, WriteTwoDigitText(digits, n)};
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

// ScaledAndRounded gives the exact value of x (finite, |x| < 2^53) times 10^places (0..3), rounded
// half away from zero, in whole numbers: x = m * 2^-k with m < 2^53, so
// m * 10^places < 2^63 and the rounding is a shift and its remainder. This
// is what every star date's text takes, at a tenth of printf's cost.
uint64_t ScaledAndRounded(double magnitude, int places) {
  // The fields of the double: magnitude = m * 2^-shift, and shift >= 0 as
  // magnitude < 2^53.
  // std::bit_cast, where every library has it: the double's bytes copied.
  uint64_t bits = 0;
  std::copy_n(reinterpret_cast<const unsigned char*>(&magnitude), sizeof bits,
              reinterpret_cast<unsigned char*>(&bits));
  const auto biasedExponent = static_cast<int>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t m = biasedExponent == 0 ? fraction : fraction | uint64_t{1} << 52;
  const int shift = biasedExponent == 0 ? 1074 : 1075 - biasedExponent;
  static constexpr uint64_t Powers[] = {1, 10, 100, 1000};
  const uint64_t scaled = m * Powers[places];
  if (shift >= 64) return 0;  // below 2^-11: scaled < 2^63 is under half of 2^shift
  const uint64_t whole = scaled >> shift;
  const uint64_t rest = scaled - (whole << shift);
  return whole + (shift > 0 && rest >= (uint64_t{1} << (shift - 1)) ? 1 : 0);
}

// Adds one to the last digit of a decimal text, carrying: "9.99" -> "10.00",
// "-0.1" -> "-0.2".
void IncrementLastDigit(std::string& text) {
  size_t i = text.size();
  while (i > 0) {
    char& c = text[--i];
    if (c == '.') continue;
    if (c == '-') break;
    if (c != '9') {
      ++c;
      return;
    }
    c = '0';
  }
  text.insert(text[0] == '-' ? 1 : 0, 1, '1');
}

// FixedPointText by printf, for every value the whole-number path does not
// take. printf rounds the exact value correctly but sends exact halves to
// the even neighbour; a half is printed with its one more digit, a 5, which
// is dropped and rounded away from zero instead.
std::string PrintedFixedPointText(double x, int places) {
  const bool half = IsHalfway(x, places);
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%.*f", half ? places + 1 : places, x);
  if (length < 0) return {};
  std::string printed(text, std::min(static_cast<size_t>(length), sizeof text - 1));
  if (half) {
    printed.pop_back();                   // the 5
    if (places == 0) printed.pop_back();  // and the point before it
    IncrementLastDigit(printed);
  }
  return printed;
}

}  // namespace

uint64_t RoundedScaled(double x, int places) { return ScaledAndRounded(std::fabs(x), places); }

size_t WriteFixedPointText(char* at, size_t room, double x, int places) {
  if (x == 0) x = 0;  // -0.0 is not negative
  const double magnitude = std::fabs(x);
  if (places < 0 || places > 3 || !(magnitude < 0x1p53) || magnitude == 0) {
    const std::string text = PrintedFixedPointText(x, places);
    if (text.size() <= room) std::copy(text.begin(), text.end(), at);
    return text.size();
  }
  const uint64_t scaled = ScaledAndRounded(magnitude, places);
  static constexpr uint64_t Powers[] = {1, 10, 100, 1000};
  // At most a sign, 19 digits, a point and 3 decimals.
  char text[24];
  char* end = text;
  if (x < 0) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, scaled / Powers[places]).ptr;
  if (places > 0) {
    *end++ = '.';
    uint64_t fraction = scaled % Powers[places];
    for (int digit = places - 1; digit >= 0; --digit) {
      end[digit] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    end += places;
  }
  const auto size = static_cast<size_t>(end - text);
  if (size <= room) std::copy(text, end, at);
  return size;
}

std::string FixedPointText(double x, int places) {
  char text[24];
  const size_t size = WriteFixedPointText(text, sizeof text, x, places);
  if (size <= sizeof text) return {text, size};
  std::string longer(size, '0');
  WriteFixedPointText(longer.data(), size, x, places);
  return longer;
}

}  // namespace stardate
