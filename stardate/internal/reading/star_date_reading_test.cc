/*
 * Checks ParseStarDate against tables of texts, each beside what its reading or refusal must come
 * out as. The first test holds readings to what CivilTimeOf makes of the same text, through
 * AsKalupReadsIt; the next covers pasted forms and prints one reading back with WriteStarDateText.
 * The refusal test compares status, place and message as one string. The last hands the parser to
 * a shared check that it stays within its text.
 */
#include "stardate/internal/reading/star_date_reading.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "stardate/internal/reading/reading_test_lines.h"
#include "stardate/stardate.h"

namespace stardate {
namespace {

using namespace reading_lines;

// AsKalupReadsIt gives the reading of a text as kalup reads it: the number, or temvo's form.
std::string AsKalupReadsIt(std::string_view text) {
  // CivilTimeOf takes the text itself here and the parsed number further down, so two routes to a
  // civil time can be compared.
  const CivilTime kalup = CivilTimeOf(text);
  const StarDateReading reading = ParseStarDate(text);
  EXPECT_EQ(reading.star.status, kalup.status) << text;
  // A refused text has no number to convert back. The empty string then fails in the caller, whose
  // rows all name a reading.
  if (kalup.status != Status::Ok) return "";
  // The number alone must lead back to the same year and part: "-327,277.44" becomes -326722.56,
  // which has to land on 1996 and 277.44 again.
  const CivilTime time = CivilTimeOf(reading.star.value);
  EXPECT_EQ(time, kalup) << text;
  return Described(reading);
}

// The comma changes the value below zero. "-327,277.44" is -327 years and 277.44 thousandths
// onward, -326722.56 in 1996; "-327277.44" is a plain number, which falls in 1995.
TEST(ParseStarDate, ReadsKalupsFormsAsKalupReadsThem) {
  const Row rows[] = {
      {"41153.7", "2364 153.69999999999709 41153.699999999997"},
      {"0", "2323 0 0"},
      {"-0.5", "2322 999.5 -0.5"},
      {"  4.1153e4", "2364 153 41153"},
      {"1e$0", "2323 1 1"},
      {"-327,277.44", "1996 277.44 -326722.56 +temvo-form"},
      {"+41,153.7", "2364 153.69999999999999 41153.699999999997 +temvo-form"},
      {"-327277.44", "1995 722.55999999999767 -327277.44"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(AsKalupReadsIt(row.text), row.reading) << row.text;
  }
}

// Some literals are split after a hex escape because the escape takes every hex digit that
// follows: "\x92" run together with "0.5" would be read as the single escape \x920. Joining the
// pieces breaks the row.
TEST(ParseStarDate, ReadsPastedForms) {
  const Row rows[] = {
      {"Captain's log, stardate 41153.7", "2364 153.69999999999709 41153.699999999997"},
      {"Stardate 41153.7.", "2364 153.69999999999709 41153.699999999997"},
      {"STAR DATE: 41153.7!", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7 ", "2364 153.69999999999709 41153.699999999997"},
      {"  41153.7 ", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7;", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7:", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7?", "2364 153.69999999999709 41153.699999999997"},
      {"+41153,7", "2364 153.69999999999709 41153.699999999997 +decimal-comma"},
      {",5", "2323 0.5 0.5 +decimal-comma"},
      {"\xE2\x88\x92"
       "0.5",
       "2322 999.5 -0.5"},
      {"\xE2\x80\x93"
       "0.5",
       "2322 999.5 -0.5"},
      {"41153,7", "2364 153.69999999999709 41153.699999999997 +decimal-comma"},
      {"-0,5", "2322 999.5 -0.5 +decimal-comma"},
      {"41,153", "2364 153 41153 +temvo-form"},
      // Gaps between digit groups are temvo's comma: the same as the
      // comma, and for a star date below zero not the digits joined.
      {"-297 983.33", "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xC2\xA0"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xE2\x80\x89"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xE2\x80\xAF"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297'983.33", "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xE2\x80\x99"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297 983,33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups +decimal-comma"},
      {"41 153.7", "2364 153.69999999999999 41153.699999999997 +temvo-form +digit-groups"},
      {"30 444 999.99", "32767 999.99000000000001 30444999.989999998 +temvo-form +digit-groups"},
      {"Stardate \xE2\x88\x92"
       "297 983.33.",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Described(ParseStarDate(row.text)), row.reading) << row.text;
  }
  // The groups read as one value and as temvo's printed form agree: the
  // text temvo prints for the reading is the text pasted, with its comma.
  const StarDateReading pasted = ParseStarDate("-297 983.33");
  // The printed text is measured by the returned end pointer, so the comparison does not count on
  // a terminating zero.
  char text[StarDateTextSize];
  const auto written = WriteStarDateText(text, text + sizeof text, pasted.star);
  // The gap has become a comma. Had the digits been joined, the value would be -297983.33, in 2025
  // instead of 2026.
  EXPECT_EQ(std::string_view(text, static_cast<std::size_t>(written.ptr - text)), "-297,983.33");
}

// Places count bytes from the start of the whole text, with blanks, label and sign included. A
// minus sign of three bytes therefore puts the "x" of "1e+x" at 6, and a group of two digits after
// a gap, as in "-297 98.33", is refused at its first digit, 5.
TEST(ParseStarDate, RefusesWhatIsNoStarDate) {
  // Each row of the first table ends in this one message; the other refusals below have their own.
  const std::string_view type =
      "Type a star date as a number, such as 41153.7, or as temvo prints it, such as -327,277.44";
  const struct {
    std::string_view text;
    std::string_view status;
    std::size_t index;
  } rows[] = {
      {"", "NotAStarDate", 0},
      {"abc", "NotAStarDate", 0},
      {"Stardate", "NotAStarDate", 8},
      {"41153.7x", "NotAStarDate", 7},
      {"-297 98.33", "NotAStarDate", 5},
      {"-2 97 983.33", "NotAStarDate", 3},
      {"41,15,3", "NotAStarDate", 5},
      {"1 234e5", "NotAStarDate", 5},
      {"1e64", "NotAStarDate", 4},
      {"sd 41153.7", "NotAStarDate", 0},
      // A point and no digit, which kalup reads as 0.
      {".", "NotAStarDate", 1},
      {"-.", "NotAStarDate", 2},
      {" +.e5", "NotAStarDate", 3},
      {"\xE2\x88\x92.", "NotAStarDate", 3},
      {"Stardate .", "NotAStarDate", 8},
      {"\xE2\x88\x92"
       "1e+x",
       "NotAStarDate", 6},
      {"\xE2\x88\x92"
       "abc",
       "NotAStarDate", 3},
  };
  for (const auto& row : rows) {
    const StarDateReading r = ParseStarDate(row.text);
    EXPECT_EQ(Refused(r.refusal), std::string(row.status) + " starDate@" +
                                      std::to_string(row.index) + ": " + std::string(type))
        << row.text;
    // The value carries the refusal too, so a caller that looks only at the star date's status
    // still sees it.
    EXPECT_EQ(r.star.status, Status::NotAStarDate) << row.text;
  }
  // temvo's form with a minus before no years, which temvo never writes:
  // read as kalup reads it, the minus would be lost.
  for (const std::string_view minusZero : {"-0,500.00",
                                           " \xE2\x88\x92"
                                           "0,500.00",
                                           "-0 500.00"}) {
    const Refusal r = ParseStarDate(minusZero).refusal;
    // The place is that of the sign, so only the text with a leading blank is refused at 1.
    EXPECT_EQ(Refused(r), "NotAStarDate starDate@" + std::to_string(minusZero[0] == ' ' ? 1 : 0) +
                              ": temvo writes no -0: the years before 2323 count from -1")
        << minusZero;
  }
  // A paste longer than any star date needs, beyond what kalup reads bare.
  const std::string pasted = "Stardate 4" + std::string(600, '0') + ",5";
  // The star date starts at 9, after "Stardate ", and 9 + 509 = 518 is the first character beyond
  // the limit. A change to the limit moves both the place and the number in the message.
  EXPECT_EQ(Refused(ParseStarDate(pasted).refusal),
            "NotAStarDate starDate@518: A pasted star date has 509 characters at most");
  // Out of the years, refused where the star date starts.
  const struct {
    std::string_view text;
    std::size_t index;
  } outOfRange[] = {{"30445000", 0},
                    {"-35091000.5", 0},
                    {"99999 000.00", 0},
                    {"1e63", 0},
                    {"Stardate 1e63.", 9},
                    {"  -99999,000.00 ", 2},
                    {"\xE2\x88\x92"
                     "35091000,5",
                     0}};
  // The first two rows lie just outside the range: 30445000 is year 2323 + 30445 = 32768, and
  // -35091000.5 is half a unit before year -32768 begins. "1e63" is still read as a number and so
  // is OutOfRange, while "1e64" above is NotAStarDate.
  for (const auto& row : outOfRange) {
    EXPECT_EQ(Refused(ParseStarDate(row.text).refusal),
              "OutOfRange starDate@" + std::to_string(row.index) +
                  ": That star date lies outside the years -32768 to 32767")
        << row.text;
  }
}

// A string_view need not end in a zero, so the parser has to stop by the length it was given.
TEST(ParseStarDate, ReadsNothingPastTheText) {
  reading_lines::ExpectNothingReadPastTheText(
      [](std::string_view text) { return ParseStarDate(text); });
}

}  // namespace
}  // namespace stardate
