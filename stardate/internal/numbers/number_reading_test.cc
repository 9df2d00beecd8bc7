#include "stardate/internal/numbers/number_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace stardate {

namespace {

struct WholeCase {
  std::string text;
  int32_t value;
  size_t position;
};

TEST(ReadWholeNumber, DecimalOrHexadecimalAndWhereItFails) {
  const WholeCase Cases[] = {
      {"12", 12, 0},
      {"   12", 12, 0},
      {"+7", 7, 0},
      {"-5", -5, 0},
      {"0079", 79, 0},
      {"2147483647", 2147483647, 0},
      {"-2147483648", -2147483647 - 1, 0},
      {"$C", 12, 0},
      {"$c", 12, 0},
      {"$a", 10, 0},  // both ends of both letter ranges
      {"$f", 15, 0},
      {"$A", 10, 0},
      {"$F", 15, 0},
      {"$g", 0, 2},
      {"$@", 0, 2},
      {"-$C", -12, 0},
      {"$7FFFFFFF", 2147483647, 0},
      {"$80000000", -2147483647 - 1, 0},
      {"$FFFFFFFF", -1, 0},
      {"$1FFFFFFFF", -1, 0},                  // only the last eight digits count
      {"$123456789ABCDEF0", -1698898192, 0},  // $9ABCDEF0
      {"2147483648", 0, 11},                  // too large: one past the last read
      {"-2147483649", 0, 12},
      {"99999999999999999999", 0, 21},
      {"12 ", 0, 3},  // trailing blank is left over
      {"", 0, 1},     // ends too early
      {"   ", 0, 4},
      {"+", 0, 2},
      {"$", 0, 2},
      {"$G", 0, 2},
      {"x1", 0, 1},
      {"1x", 0, 2},
      {"\t1", 0, 1},  // only blanks are skipped
      {"1.5", 0, 2},
      {std::string("1\0", 2), 0, 2},
      {"--1", 0, 2},
  };
  for (const auto& c : Cases) {
    const auto reading = ReadWholeNumber(c.text);
    EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(reading.position, c.position) << '"' << c.text << '"';
    EXPECT_EQ(reading.ok(), c.position == 0);
  }
}

struct RealCase {
  std::string text;
  double value;
  size_t position;
};

TEST(ReadRealNumber, DecimalsExponentsAndWhereItFails) {
  const RealCase Cases[] = {
      {"41153.7", 41153.7, 0},
      {"  41153.70", 41153.7, 0},
      {"0", 0, 0},
      {"-0.5", -0.5, 0},
      {"+3.125", 3.125, 0},
      {"5.", 5, 0},
      {".5", 0.5, 0},
      {".", 0, 0},
      {"-.", 0, 0},
      {"1e3", 1000, 0},
      {"1E-3", 0.001, 0},
      {"1e+63", 1e63, 0},
      {"1e-63", 1e-63, 0},
      {"2.5e$A", 2.5e10, 0},  // the exponent follows the whole-number rule
      {".e2", 0, 0},
      {"0.1", 0.1, 0},
      // Hard cases for a conversion, against the compiler's own rounding of
      // the same literal: a tie to even, a value just past one, long digits.
      {"9007199254740993", 9007199254740993.0, 0},
      {"9007199254740993.000000000000000000001", 9007199254740993.000000000000000000001, 0},
      {"22250738585072011e-63", 22250738585072011e-63, 0},
      {"0.30000000000000004440892098500626161694526672363281250000001",
       0.30000000000000004440892098500626161694526672363281250000001, 0},
      {std::string(400, '9'), 0, 401},             // too large to hold
      {"0." + std::string(400, '0') + "1", 0, 0},  // too small: reads as 0
      {"1e64", 0, 5},
      {"1e-64", 0, 6},
      {"1e", 0, 3},
      {"1e+", 0, 4},
      {"1e99999999999", 0, 14},
      {"", 0, 1},
      {"-", 0, 2},
      {"e5", 0, 1},
      {"$C", 0, 1},
      {"41153,7", 0, 6},
      {"1 ", 0, 2},
      {"1.2.3", 0, 4},
      {"abc", 0, 1},
      {"-327,277.44", 0, 5},
      {"inf", 0, 1},
      {"nan", 0, 1},
      {"0x10", 0, 2},
      // Each at the edge of what one multiplication or division rounds
      // correctly: 10^23 is not a double, 2^53 + 3 is not, and 2^64 + 1 is
      // not a 64-bit number.
      {"3e22", 3e22, 0},
      {"3e23", 3e23, 0},
      {"9007199254740992e-1", 900719925474099.2, 0},
      {"9007199254740995e-1", 900719925474099.5, 0},
      {"18446744073709551617", 18446744073709551617.0, 0},
      {"0.0000000000000000000001", 1e-22, 0},
      {"0.00000000000000000000001", 1e-23, 0},
      {"-0", -0.0, 0},
      // A "$" exponent, which the library's conversion does not take.
      {"1e-$A", 1e-10, 0},
      {"-.5e$1", -5, 0},
      {".e$3F", 0, 0},
      {"1e$FFFFFFC1", 1e-63, 0},  // -63 in eight digits
      {"1e$40", 0, 6},
      {"0.30000000000000004440892098500626161694526672363281250000001e$0",
       0.30000000000000004440892098500626161694526672363281250000001, 0},
      // Long texts: 2^53 + 1 is a tie between two doubles, which goes to
      // the even one unless a digit however far on is not zero.
      {"9007199254740993." + std::string(100000, '0'), 9007199254740992.0, 0},
      {"9007199254740993." + std::string(100000, '0') + "1", 9007199254740994.0, 0},
      {"9007199254740993." + std::string(100000, '0') + "1e$0", 9007199254740994.0, 0},
      {"900719925474099.3" + std::string(100000, '0') + "e$1", 9007199254740992.0, 0},
      {"900719925474099.3" + std::string(100000, '0') + "1e$1", 9007199254740994.0, 0},
      {std::string(100000, '0') + "9007199254740993.01e$0", 9007199254740994.0, 0},
      {"-" + std::string(100000, '0') + "." + std::string(100000, '0') + "e$0", 0, 0},
      {std::string(100000, '9'), 0, 100001},  // too large, with either kind of exponent
      {std::string(400, '9') + "e-$3F", 0, 406},
      {"0." + std::string(100000, '0') + "1", 0, 0},  // too small, either way: 0
      {"0." + std::string(400, '0') + "1e$3F", 0, 0},
      {std::string(100000, '1') + "x", 0, 100001},
      {"1." + std::string(100000, '1') + "e$", 0, 100005},
  };
  for (const auto& c : Cases) {
    const auto reading = ReadRealNumber(c.text);
    EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(reading.position, c.position) << '"' << c.text << '"';
  }
}

// HalfwayAbove gives the exact decimal of the point halfway between `below` and the next
// double up, as digits, a "." and digits. `below` is m * 2^(1 - k) with m
// of 53 bits, so the point is (2m + 1) * 2^-k: (2m + 1) * 5^k with k digits
// after the point. For a `below` up to 2^53, where k >= 0.
std::string HalfwayAbove(double below) {
  int exponent = 0;
  const double fraction = std::frexp(below, &exponent);  // below = fraction * 2^exponent
  const auto m = static_cast<uint64_t>(std::ldexp(fraction, DBL_MANT_DIG));
  const int k = DBL_MANT_DIG + 1 - exponent;
  std::vector<int> digits;  // least significant first
  for (uint64_t n = 2 * m + 1; n != 0; n /= 10) digits.push_back(static_cast<int>(n % 10));
  for (int i = 0; i < k; ++i) {
    int carry = 0;
    for (int& digit : digits) {
      const int product = digit * 5 + carry;
      digit = product % 10;
      carry = product / 10;
    }
    if (carry != 0) digits.push_back(carry);
  }
  digits.resize(std::max(digits.size(), static_cast<size_t>(k) + 1), 0);
  std::string text;
  for (size_t i = digits.size(); i-- > 0;) {
    text += static_cast<char>('0' + digits[i]);
    if (i == static_cast<size_t>(k)) text += '.';
  }
  return text;
}

// A text exactly halfway between two doubles goes to the even one, and a
// nonzero digit after it, however far on, takes it up to the odd one. Past
// the 800 significant digits kept for a "$" exponent, that digit is
// remembered though only zeros follow it. The halfway points: 2^53 + 1; the
// one that kalup's minute turns on (30 seconds into 2323, 0:00 or 0:01);
// and one of the longest, 768 significant digits, next to the least normal
// double.
TEST(ReadRealNumber, AFarNonzeroDigitTakesAHalfwayTextUp) {
  const double Evens[] = {0x1p53, 0x1.f2c07cb01f81cp-11, DBL_MIN};
  const std::string Zeros(1000, '0');
  for (const double below : Evens) {
    const double above = std::nextafter(below, INFINITY);
    const std::string halfway = HalfwayAbove(below);
    ASSERT_EQ(std::strtod(halfway.c_str(), nullptr), below) << halfway << " ties to even";
    ASSERT_EQ(std::strtod((halfway + "1").c_str(), nullptr), above) << halfway;
    const std::string tie = halfway + Zeros;
    const std::string lastDigit = tie + "1";
    const std::string zerosAfter = lastDigit + Zeros;
    for (const char* exponent : {"", "e0", "e$0"}) {
      for (const std::string* text : {&halfway, &tie}) {
        EXPECT_EQ(ReadRealNumber(*text + exponent).value, below) << *text << exponent;
      }
      for (const std::string* text : {&lastDigit, &zerosAfter}) {
        EXPECT_EQ(ReadRealNumber(*text + exponent).value, above) << *text << exponent;
      }
    }
  }
}

// Long decimals must round exactly as the C library's strtod does.
// A text is often a view into a longer one (a run of digits inside the
// joined command line); nothing past its end may count.
TEST(NumberReading, StopsAtTheEndOfTheView) {
  const std::string_view text = "  +12$3e5,7";
  EXPECT_EQ(ReadWholeNumber(text.substr(0, 2)).position, 3u);  // blanks only: ends too early
  EXPECT_EQ(ReadWholeNumber(text.substr(0, 3)).position, 4u);  // a sign only
  EXPECT_EQ(ReadWholeNumber(text.substr(0, 4)).value, 1);
  EXPECT_EQ(ReadWholeNumber(text.substr(5, 1)).position, 2u);  // "$", then the end
  EXPECT_EQ(ReadRealNumber(text.substr(0, 3)).position, 4u);
  EXPECT_EQ(ReadRealNumber(text.substr(3, 2)).value, 12);
  EXPECT_EQ(ReadRealNumber(text.substr(6, 2)).position, 3u);  // "3e", then the end
  EXPECT_EQ(ReadRealNumber(text.substr(6, 3)).value, 3e5);
  EXPECT_EQ(ReadWholeNumber(std::string_view("+$1").substr(0, 1)).position, 2u);  // not "$"
  EXPECT_EQ(ReadWholeNumber(std::string_view("   5").substr(0, 2)).position, 3u);
  EXPECT_EQ(ReadRealNumber(text.substr(0, 2)).position, 3u);
  const std::string_view real = "12.5e3";
  EXPECT_EQ(ReadRealNumber(real.substr(0, 2)).value, 12);  // not "12." or "12e"
  EXPECT_TRUE(ReadRealNumber(real.substr(0, 2)).ok());
  EXPECT_EQ(ReadRealNumber(real.substr(0, 3)).value, 12);
  EXPECT_EQ(ReadRealNumber(real.substr(0, 4)).value, 12.5);
  EXPECT_TRUE(ReadRealNumber(real.substr(0, 4)).ok());
  EXPECT_EQ(ReadRealNumber(std::string_view("12e3").substr(0, 2)).value, 12);
  EXPECT_TRUE(ReadRealNumber(std::string_view("12e3").substr(0, 2)).ok());
}

TEST(ReadRealNumber, AgreesWithStrtodOnLongDecimals) {
  const char* Texts[] = {
      "9007199254740993",  // 2^53 + 1: a tie between two doubles
      "9007199254740993.0000000000000000000000000000001",
      "0.000000000000000000000000000000000000000000000000000000000000000001e-50",
      "0.1000000000000000055511151231257827021181583404541015625",
      "123456789012345678901234567890.123456789",
      "0.30000000000000004440892098500626161694526672363281250000001",
  };
  const std::string subnormal = "0." + std::string(320, '0') + "123e-2";
  const std::string almostMax = "1797693134862315708145274237317043567980" + std::string(268, '0');
  for (const std::string& text : {subnormal, almostMax}) {
    const auto reading = ReadRealNumber(text);
    ASSERT_TRUE(reading.ok()) << text;
    EXPECT_EQ(reading.value, std::strtod(text.c_str(), nullptr)) << text;
  }
  for (const char* text : Texts) {
    const auto reading = ReadRealNumber(text);
    ASSERT_TRUE(reading.ok()) << text;
    EXPECT_EQ(reading.value, std::strtod(text, nullptr)) << text;
  }
}

}  // namespace

}  // namespace stardate
