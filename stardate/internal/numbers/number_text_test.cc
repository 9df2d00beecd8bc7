#include "stardate/internal/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace stardate {

namespace {

TEST(WholeNumberText, DigitsWithASignAndNoFill) {
  EXPECT_EQ(WholeNumberText(0), "0");
  EXPECT_EQ(WholeNumberText(7), "7");
  EXPECT_EQ(WholeNumberText(-327), "-327");
  EXPECT_EQ(WholeNumberText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  // Every number of digits, on both sides of the shortcut for dates' numbers.
  for (int64_t n = 1, digits = 1; digits <= 18; n *= 10, ++digits) {
    EXPECT_EQ(WholeNumberText(n), "1" + std::string(static_cast<size_t>(digits - 1), '0'));
    EXPECT_EQ(WholeNumberText(n * 10 - 1), std::string(static_cast<size_t>(digits), '9'));
    EXPECT_EQ(WholeNumberText(-n), "-1" + std::string(static_cast<size_t>(digits - 1), '0'));
  }
  char text[20];
  EXPECT_EQ(std::string(text, WriteWholeNumberText(text, 2364)), "2364");
  EXPECT_EQ(std::string(text, WriteTwoDigitText(text, 6)), "06");
}

TEST(TwoDigitText, FillsOneDigitAndTakesTheValueAsUnsigned) {
  EXPECT_EQ(TwoDigitText(0), "00");
  EXPECT_EQ(TwoDigitText(6), "06");
  EXPECT_EQ(TwoDigitText(10), "10");
  EXPECT_EQ(TwoDigitText(60), "60");
  EXPECT_EQ(TwoDigitText(static_cast<uint16_t>(-1)), "65535");
}

TEST(FixedPointText, RoundsHalfAwayFromZeroOnTheExactValue) {
  const struct {
    double x;
    int places;
    const char* text;
  } Cases[] = {
      {13.0, 0, "13"},
      {5.5, 2, "5.50"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {-2.5, 0, "-3"},
      {2.5, 0, "3"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {-0.004, 2, "-0.00"},
      {-0.0, 2, "0.00"},
      {0.0, 0, "0"},
      {2.675, 2, "2.67"},
      {277.436, 2, "277.44"},
      {999.885, 2, "999.88"},
      {0.375, 2, "0.38"},
      {1e15 + 0.5, 0, "1000000000000001"},
      {-1e-300, 1, "-0.0"},
      {0.0625, 3, "0.063"},
      {0.0625, 4, "0.0625"},
      {4.0, 1, "4.0"},
      // Halves where the next double lies past the next decimal: a nudge
      // to it, as a rounding of printf's, would print .41 and .0315.
      {-259704214261145.375, 2, "-259704214261145.38"},
      {1099511627776.03125, 4, "1099511627776.0313"},
      {9.5, 0, "10"},
      {-99.995, 2, "-100.00"},
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(FixedPointText(c.x, c.places), c.text) << c.x << " to " << c.places;
  }
}

// Every multiple of 1/1024 in [-8, 8) is exactly representable, so exact
// halves at two and three places are common; compare against integer rounding.
TEST(FixedPointText, MatchesIntegerRoundingOnDyadicValues) {
  for (int k = -8192; k < 8192; ++k) {
    const double x = k / 1024.0;
    // x * 1000 = k * 1000 / 1024 exactly; round half away from zero in integers.
    const int64_t numerator = int64_t{k} * 1000;
    const int64_t magnitude = ((numerator < 0 ? -numerator : numerator) * 2 + 1024) / 2048;
    char expected[32];
    static_cast<void>(std::snprintf(expected, sizeof expected, "%s%lld.%03lld", k < 0 ? "-" : "",
                                    static_cast<long long>(magnitude / 1000),
                                    static_cast<long long>(magnitude % 1000)));
    ASSERT_EQ(FixedPointText(x, 3), expected) << k;
  }
}

// Against the C library's printf, nudged off exact halves as the contract
// rounds them: values of every size the whole-number path takes and the
// sizes past it, near and on halves, at each number of places.
TEST(FixedPointText, MatchesPrintfAwayFromHalves) {
  uint64_t state = 0x9E3779B97F4A7C15;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 100000; ++i) {
    const int places = static_cast<int>(next() % 5);
    const int binaryExponent = static_cast<int>(next() % 90) - 30;  // 2^-30 .. 2^59
    double x = std::ldexp(static_cast<double>(next() >> 11) / 0x1p53, binaryExponent);
    if (i % 3 == 0) x = std::round(x * 1000) / 1000 + 0.0005 * static_cast<double>(next() % 3);
    if (next() % 2 == 0 && x != 0) x = -x;  // -0.0 is not negative: not this test's case
    // The exact digits of x, from the C library; at an exact half (a 5 and
    // nothing but zeros after the kept digits) the kept ones are rounded up
    // by hand, else printf's correct rounding is the answer.
    char exact[400];
    static_cast<void>(std::snprintf(exact, sizeof exact, "%.100f", x));
    const std::string all = exact;
    const size_t point = all.find('.');
    char printed[400];
    static_cast<void>(std::snprintf(printed, sizeof printed, "%.*f", places, x));
    if (all[point + 1 + static_cast<size_t>(places)] == '5' &&
        all.find_first_not_of('0', point + 2 + static_cast<size_t>(places)) == std::string::npos) {
      std::string up = all.substr(0, point + (places > 0 ? 1 + static_cast<size_t>(places) : 0));
      size_t at = up.size();
      while (at > 0 && (up[at - 1] == '9' || up[at - 1] == '.')) {
        if (up[at - 1] == '9') up[at - 1] = '0';
        --at;
      }
      if (at == 0 || up[at - 1] == '-') {
        up.insert(at, "1");
      } else {
        ++up[at - 1];
      }
      static_cast<void>(std::snprintf(printed, sizeof printed, "%s", up.c_str()));
    }
    ASSERT_EQ(FixedPointText(x, places), printed) << std::hexfloat << x << " to " << places;
  }
}

}  // namespace

}  // namespace stardate
