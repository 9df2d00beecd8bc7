/*
 * Checks the word matching that the date readers rely on, from single letters up to whole names.
 * The tests of names each walk a table of words and expected numbers, and stream the word into the
 * failure message, since the loop's line is the same for every row. The rows that must be refused
 * matter as much as the others: they sit one letter away from a form that is read.
 */
#include "stardate/internal/reading/names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace stardate {
namespace {

TEST(Names, FoldOnlyTheEnglishLetters) {
  EXPECT_EQ(Lower('A'), 'a');
  EXPECT_EQ(Lower('Z'), 'z');
  EXPECT_EQ(Lower('z'), 'z');
  // '@' and '[' are the bytes next to 'A' and 'Z', so a range that is one too wide at either end
  // fails here.
  EXPECT_EQ(Lower('@'), '@');
  EXPECT_EQ(Lower('['), '[');
  // Where char is signed this byte is negative, and where it is unsigned it lies above 'z'; both
  // must leave it unchanged.
  EXPECT_EQ(Lower('\xC3'), '\xC3');
  EXPECT_TRUE(IsLetter('a') && IsLetter('Z'));
  EXPECT_FALSE(IsLetter('@') || IsLetter('[') || IsLetter('`') || IsLetter('{') || IsLetter('1') ||
               IsLetter('\xC3'));
  EXPECT_TRUE(IsBlank(' ') && IsBlank('\t'));
  EXPECT_FALSE(IsBlank('\n') || IsBlank('\0') || IsBlank('\xA0'));
  EXPECT_TRUE(SameLetters("Noon", "nOON"));
  EXPECT_TRUE(SameLetters("", ""));
  // The sizes are compared first, which keeps std::equal from reading past the end of the shorter
  // word.
  EXPECT_FALSE(SameLetters("noon", "noo"));
  EXPECT_FALSE(SameLetters("at", "an"));
}

TEST(Names, NameTheMonthsWholeShortAndSept) {
  // The empty word needs its row because most months have an empty third form, which it would
  // equal but for the size check in Matches. "Septembers" has ten letters, one more than Fold
  // keeps, so it folds to nothing and gives 0.
  const struct {
    std::string_view word;
    int month;
  } rows[] = {
      {"January", 1},   {"jan", 1},   {"FEBRUARY", 2},  {"Feb", 2},
      {"march", 3},     {"Mar", 3},   {"April", 4},     {"apr", 4},
      {"May", 5},       {"MAY", 5},   {"June", 6},      {"jun", 6},
      {"July", 7},      {"jUL", 7},   {"August", 8},    {"Aug", 8},
      {"September", 9}, {"Sep", 9},   {"Sept", 9},      {"SEPT", 9},
      {"October", 10},  {"oct", 10},  {"November", 11}, {"Nov", 11},
      {"December", 12}, {"dec", 12},  {"", 0},          {"Ju", 0},
      {"Juli", 0},      {"Jully", 0}, {"Septe", 0},     {"Septembers", 0},
      {"Janu", 0},      {"Octo", 0},  {"Monday", 0},    {"Abcdefghijklmnopqrstuvwxyz", 0},
  };
  for (const auto& row : rows) EXPECT_EQ(MonthOfName(row.word), row.month) << row.word;
}

TEST(Names, NameTheWeekdaysWholeShortAndLonger) {
  // "Thur" is compared after the table, as a weekday has room for one longer form and Thursday's
  // is "Thurs".
  const struct {
    std::string_view word;
    int weekday;
  } rows[] = {
      {"Sunday", 0},   {"sun", 0},      {"Monday", 1},    {"MON", 1},      {"Tuesday", 2},
      {"Tue", 2},      {"Tues", 2},     {"Wednesday", 3}, {"wed", 3},      {"Weds", 3},
      {"Thursday", 4}, {"Thu", 4},      {"Thur", 4},      {"THURS", 4},    {"Friday", 5},
      {"fri", 5},      {"Saturday", 6}, {"Sat", 6},       {"", -1},        {"Frid", -1},
      {"Satu", -1},    {"Wedn", -1},    {"Thu.", -1},     {"Sundays", -1}, {"July", -1},
  };
  for (const auto& row : rows) EXPECT_EQ(WeekdayOfName(row.word), row.weekday) << row.word;
  for (int d = 0; d < DaysPerWeek; ++d) {
    EXPECT_EQ(WeekdayOfName(WeekdayNames[d]), d) << WeekdayNames[d];
  }
}

TEST(Names, NameTheDayOfAClockByWholeWords) {
  const struct {
    std::string_view word;
    ClockWord clockWord;
  } rows[] = {
      {"today", ClockWord::Today},  {"TODAY", ClockWord::Today}, {"Tonight", ClockWord::Today},
      {"now", ClockWord::Now},      {"NoW", ClockWord::Now},     {"todays", ClockWord::None},
      {"nowhere", ClockWord::None}, {"no", ClockWord::None},     {"tomorrow", ClockWord::None},
      {"", ClockWord::None},
  };
  for (const auto& row : rows) EXPECT_EQ(ClockWordOf(row.word), row.clockWord) << row.word;
}

}  // namespace
}  // namespace stardate
