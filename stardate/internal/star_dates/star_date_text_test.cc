#include "stardate/internal/star_dates/star_date_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace stardate {

namespace {

struct Reading {
  std::string text;
  std::optional<YearAndPart> expected;
};

// ExpectReadings checks each text read by `read`: nullopt where no reading is expected, else the
// year and, to the last few bits, the part.
template <size_t N>
void ExpectReadings(std::optional<YearAndPart> (*read)(std::string_view),
                    const Reading (&cases)[N]) {
  for (const auto& c : cases) {
    const auto star = read(c.text);
    ASSERT_EQ(star.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (!star) continue;
    EXPECT_EQ(star->year, c.expected->year) << c.text;
    EXPECT_DOUBLE_EQ(star->yearPart, c.expected->yearPart) << c.text;
  }
}

TEST(StarDateText, YearsCommaAndZeroFilledYearPart) {
  const struct {
    int16_t year;
    double yearPart;
    const char* text;
  } Cases[] = {
      {1996, (101 * 24 + 13) * 1000.0 / 8784, "-327,277.44"},
      {2323, 0, "0,000.00"},
      {2364, 153.7, "41,153.70"},
      {2322, 5.004, "-1,005.00"},  // before 2323 only the count is negative
      {2323, 0.125, "0,000.13"},   // an exact half rounds away from zero
      {2323, 0.005, "0,000.01"},
      {2323, 9.995, "0,009.99"},  // the double below 9.995
      {2323, 99.5, "0,099.50"},
      {9999, 8783 * 1000.0 / 8784, "7676,999.89"},
      {-32768, 0, "-35091,000.00"},
      {32767, 999.99, "30444,999.99"},
      {2323, 1e20, "0,100000000000000000000.00"},  // longer than any year part
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(StarDateText(c.year, c.yearPart), c.text) << c.year << " " << c.yearPart;
  }
}

TEST(ReadStarDateText, OnlyTheFormTemvoPrints) {
  const Reading Cases[] = {
      {"-327,277.44", YearAndPart{1996, 277.44}},
      {"41,153.70", YearAndPart{2364, 153.7}},
      {"+41,153.7", YearAndPart{2364, 153.7}},
      {"   0,000.00", YearAndPart{2323, 0}},
      {"0,999.9999999999999999999", YearAndPart{2324, 0}},  // rounds to 1000: the next year
      {"-1,999.9999999999999999999", YearAndPart{2323, 0}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"41153,7", std::nullopt},
      {"4115,370", std::nullopt},
      {"1,23", std::nullopt},
      {"1,234", std::nullopt},
      {"1,234.", std::nullopt},
      {"1,2345.6", std::nullopt},
      {",123.4", std::nullopt},
      {"-,123.4", std::nullopt},
      {"1,123.4 ", std::nullopt},
      {"1,123.4e2", std::nullopt},
      {"1,-23.4", std::nullopt},
      {"1,+23.4", std::nullopt},
      {"1,12a.4", std::nullopt},
      {"1,123.a", std::nullopt},
      {"1,123,4", std::nullopt},
      {"1;123.45", std::nullopt},
      {"1 123.45", std::nullopt},
      {"--1,123.4", std::nullopt},
      {"41153.7", std::nullopt},
  };
  ExpectReadings(ReadStarDateText, Cases);
  // Nothing past the end of the text counts, though more follows in memory.
  EXPECT_FALSE(ReadStarDateText(std::string_view("1,123.45").substr(0, 1)).has_value());
  EXPECT_FALSE(ReadStarDateText(std::string_view("1,123.45").substr(0, 6)).has_value());
  // Year counts too large for 64 bits stop counting, far beyond every date,
  // and keep their sign.
  EXPECT_GE(ReadStarDateText("18446744073709551617,000.00")->year, BeyondEveryYear);
  EXPECT_LE(ReadStarDateText("-99999999999999999999,000.0")->year, -BeyondEveryYear);
}

TEST(ReadStarDate, NumbersAndThePrintedForm) {
  const Reading Cases[] = {
      {"41153.7", YearAndPart{2364, 41153.7 - 41000}},
      {"  0", YearAndPart{2323, 0}},
      {"-0.5", YearAndPart{2322, 999.5}},
      {"-1e-14", YearAndPart{2323, 0}},  // the part rounds up to 1000: the next year
      {"-1000", YearAndPart{2322, 0}},
      // The printed form, when the text is no real number; its every case is
      // in stardate/internal/star_dates/star_date_text_test.cc.
      {"-327,277.44", YearAndPart{1996, 277.44}},
      {"41,153.70", YearAndPart{2364, 153.7}},
      {"", std::nullopt},
      {"1 ", std::nullopt},
      {"41153,7", std::nullopt},
      {"1,23", std::nullopt},
      {"abc", std::nullopt},
      {"1e64", std::nullopt},
      {"$10", std::nullopt},
      {"-327277.44", YearAndPart{1995, -327277.44 + 328000}},  // a number, not the printed form
  };
  ExpectReadings(ReadStarDate, Cases);
}

// Written and read back, every year part with two decimals, in years on
// both sides of 2323 and at both ends of the 16-bit years, is the same year
// and the same part.
TEST(StarDateText, ReadsBackAsWhatWasWritten) {
  for (const int16_t year : {int16_t{-32768}, int16_t{1583}, int16_t{2322}, int16_t{2323},
                             int16_t{2324}, int16_t{9999}, int16_t{32767}}) {
    for (int hundredths = 0; hundredths < 100000; ++hundredths) {
      const double part = hundredths / 100.0;
      const std::string text = StarDateText(year, part);
      const auto star = ReadStarDateText(text);
      ASSERT_TRUE(star.has_value()) << text;
      ASSERT_EQ(star->year, year) << text;
      ASSERT_EQ(star->yearPart, part) << text;
    }
  }
}

}  // namespace

}  // namespace stardate
