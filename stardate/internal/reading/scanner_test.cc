#include "stardate/internal/reading/scanner.h"

#include <gtest/gtest.h>

#include <string_view>

namespace stardate {
namespace {

TEST(Scanner, TakesWordsBlanksAndDigitsLeftToRight) {
  Scanner s("July 14,\t1985x");
  EXPECT_TRUE(s.AtLetter());
  EXPECT_EQ(s.WordAhead(), "July");
  EXPECT_EQ(s.at(), 0U);
  const Word word = s.TakeWord();
  EXPECT_EQ(word.start, 0U);
  EXPECT_EQ(word.letters, "July");
  EXPECT_TRUE(s.SkipBlanks());
  EXPECT_FALSE(s.SkipBlanks());
  EXPECT_TRUE(s.AtDigit());
  const Digits day = s.TakeDigits();
  EXPECT_EQ(day.start, 5U);
  EXPECT_EQ(day.count, 2U);
  EXPECT_EQ(day.value, 14);
  EXPECT_FALSE(s.Take('.'));
  EXPECT_TRUE(s.Take(','));
  EXPECT_TRUE(s.SkipBlanks());
  EXPECT_EQ(s.TakeDigits().value, 1985);
  EXPECT_EQ(s.Slice(5, 2), "14");
  EXPECT_EQ(s.Peek(), 'x');
  EXPECT_EQ(s.TakeWord().letters, "x");
  EXPECT_TRUE(s.Done());
}

// Nothing is read past the end: a look ahead there gives '\0', a step
// stops at the end, and a run taken there is empty.
TEST(Scanner, StopsAtTheEndOfTheText) {
  Scanner s(std::string_view("9pm", 3));
  EXPECT_EQ(s.Peek(2), 'm');
  EXPECT_EQ(s.Peek(3), '\0');
  s.Step(10);
  EXPECT_EQ(s.at(), 3U);
  EXPECT_TRUE(s.Done());
  EXPECT_EQ(s.Peek(), '\0');
  EXPECT_FALSE(s.AtLetter() || s.AtDigit() || s.SkipBlanks());
  EXPECT_EQ(s.TakeDigits().count, 0U);
  EXPECT_EQ(s.TakeWord().letters, "");
  EXPECT_EQ(s.WordAhead(), "");
}

// The value of a run of digits stops at Beyond, however many there are;
// the count is every digit's.
TEST(Scanner, StopsTheValueOfLongDigitsAtBeyond) {
  Scanner nine("999999999");
  EXPECT_EQ(nine.TakeDigits().value, 999'999'999);
  Scanner ten("1000000000");
  EXPECT_EQ(ten.TakeDigits().value, Beyond);
  Scanner many("99999999999999999999999999999-");
  const Digits d = many.TakeDigits();
  EXPECT_EQ(d.count, 29U);
  EXPECT_EQ(d.value, Beyond);
  EXPECT_EQ(many.Peek(), '-');
}

}  // namespace
}  // namespace stardate
