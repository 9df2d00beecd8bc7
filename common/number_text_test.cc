/*
 * Checks the number texts on chosen edge cases, then compares fixed-point rounding with
 * whole-number arithmetic over a dense range of values.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace stardate {

namespace {

TEST(WholeNumberText, DigitsWithASignAndNoFill) {
  EXPECT_EQ(WholeNumberText(0), "0");
  EXPECT_EQ(WholeNumberText(7), "7");
  EXPECT_EQ(WholeNumberText(-327), "-327");
  // The lowest value has no positive counterpart in 64 bits, so negating it first would overflow.
  EXPECT_EQ(WholeNumberText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(TwoDigitText, FillsOneDigitAndTakesTheValueAsUnsigned) {
  EXPECT_EQ(TwoDigitText(0), "00");
  EXPECT_EQ(TwoDigitText(6), "06");
  EXPECT_EQ(TwoDigitText(10), "10");
  EXPECT_EQ(TwoDigitText(60), "60");
  // Converted to 16 bits, -1 is 65535; only one-digit texts are filled, so all five digits stay.
  EXPECT_EQ(TwoDigitText(static_cast<uint16_t>(-1)), "65535");
}

// The stored double decides, not the literal: 0.125 is an exact half and goes up to 0.13, while
// 2.675 is stored slightly below the half and gives 2.67.
TEST(FixedPointText, RoundsHalfAwayFromZeroOnTheExactValue) {
  const struct {
    double x;
    int places;
    const char* text;
  } Cases[] = {
      {13.0, 0, "13"},        {5.5, 2, "5.50"},
      {0.125, 2, "0.13"},     {-0.125, 2, "-0.13"},
      {-2.5, 0, "-3"},        {2.5, 0, "3"},
      {0.5, 0, "1"},          {1.5, 0, "2"},
      {-0.004, 2, "-0.00"},   {-0.0, 2, "0.00"},
      {0.0, 0, "0"},          {2.675, 2, "2.67"},
      {277.436, 2, "277.44"}, {999.885, 2, "999.88"},
      {0.375, 2, "0.38"},     {1e15 + 0.5, 0, "1000000000000001"},
      {-1e-300, 1, "-0.0"},   {0.0625, 3, "0.063"},
      {0.0625, 4, "0.0625"},  {4.0, 1, "4.0"},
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
    // Adding half the divisor before dividing rounds halves up: k = 64 gives (128000 + 1024) /
    // 2048 = 63, so 0.0625 becomes "0.063".
    const int64_t magnitude = ((numerator < 0 ? -numerator : numerator) * 2 + 1024) / 2048;
    char expected[32];
    // The sign is written apart because between -1 and 0 the whole part is 0 and would lose it.
    static_cast<void>(std::snprintf(expected, sizeof expected, "%s%lld.%03lld", k < 0 ? "-" : "",
                                    static_cast<long long>(magnitude / 1000),
                                    static_cast<long long>(magnitude % 1000)));
    ASSERT_EQ(FixedPointText(x, 3), expected) << k;
  }
}

}  // namespace

}  // namespace stardate
