// Tests temvo's flow in-process: the date on the command line, its errors and the usage.
#include "temvo/temvo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temvo/temvo_test_support.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"
#include "testing/in_process_runs.h"

namespace stardate::temvo {

namespace {

TEST(Temvo, ReportsTheStarDateOfADateAndHour) {
  ExpectRuns({
      {{"4-11-1996", "13"}, Report("4-11-1996 13:00", "-327,277.44"), 0},
      {{"1-1-2323", "0"}, Report("1-1-2323 0:00", "0,000.00"), 0},
      {{"12-31-1996", "23"}, Report("12-31-1996 23:00", "-327,999.89"), 0},  // leap year
      {{"12-31-1995", "23"}, Report("12-31-1995 23:00", "-328,999.89"), 0},  // common year
      {{"1-1-1996", "0"}, Report("1-1-1996 0:00", "-327,000.00"), 0},
      {{"1-1-2000", "0"}, Report("1-1-2000 0:00", "-323,000.00"), 0},
      {{"1-2-2324", "0"}, Report("1-2-2324 0:00", "1,002.73"), 0},
      {{"1-1-1583", "0"}, Report("1-1-1583 0:00", "-740,000.00"), 0},
      {{"1-1-9999", "5"}, Report("1-1-9999 5:00", "7676,000.57"), 0},
      {{"12-31-9999", "23"}, Report("12-31-9999 23:00", "7676,999.89"), 0},
      {{"4-11-1996", "13", "99"}, Report("4-11-1996 13:00", "-327,277.44"), 0},  // fifth ignored
  });
}

// Any character that is not a digit separates the numbers, a minus sign
// and letters too; only an exact "p" or "c" is a mode word.
TEST(Temvo, AnyOtherCharacterSeparatesTheNumbers) {
  const std::string report = Report("4-11-1996 13:00", "-327,277.44");
  ExpectRuns({
      {{"4/11/1996", "13"}, report, 0},
      {{"4", "11", "1996", "13"}, report, 0},
      {{"4.11.1996,13"}, report, 0},
      {{"d4-11-1996h13"}, report, 0},
      {{"-4-11-1996", "-13"}, report, 0},
      {{"P", "4-11-1996", "13"}, report, 0},
      {{"p4-11-1996", "13"}, report, 0},
      {{"c4-11-1996", "13"}, report, 0},
  });
}

// The year is judged by its value: 0..79 and 80..99 are expanded, however
// many digits are typed; leading zeros never matter.
TEST(Temvo, TwoDigitYearsAndLeadingZeros) {
  ExpectRuns({
      {{"1-1-96", "0"}, Report("1-1-1996 0:00", "-327,000.00"), 0},
      {{"1-1-0079", "5"}, Report("1-1-2079 5:00", "-244,000.57"), 0},
      {{"1-1-80", "5"}, Report("1-1-1980 5:00", "-343,000.57"), 0},
      {{"1-1-1996", "023"}, Report("1-1-1996 23:00", "-327,002.62"), 0},
      {{"0012-0031-1996", "0000000000000000000000000000023"},
       Report("12-31-1996 23:00", "-327,999.89"),
       0},
  });
}

// The day is checked only against 1..31: past the month's end it counts on
// into the next month, while the real-date line repeats it as typed.
TEST(Temvo, ADayPastTheMonthsEndCountsOn) {
  ExpectRuns({
      {{"2-31-1900", "0"}, Report("2-31-1900 0:00", "-423,167.12"), 0},
      {{"3-3-1900", "0"}, Report("3-3-1900 0:00", "-423,167.12"), 0},
      {{"2-30-1996", "5"}, Report("2-30-1996 5:00", "-327,164.50"), 0},
      {{"3-1-1996", "5"}, Report("3-1-1996 5:00", "-327,164.50"), 0},
  });
}

TEST(Temvo, UsageAndInputErrors) {
  ExpectRuns({
      {{}, Banner + Usage, 0},
      {{"4", "11"}, Error(2, TooFew), 2},
      {{"4-11-1996"}, Error(2, TooFew), 2},
      {{"13-1-1996"}, Error(2, TooFew), 2},  // all four runs come before any check
      {{""}, Error(2, TooFew), 2},
      {{"C"}, Error(2, TooFew), 2},
      {{"13-1-1996", "5"}, Error(3, BadMonthMessage), 3},
      {{"0-1-1996", "5"}, Error(3, BadMonthMessage), 3},
      {{"100-1-1996", "5"}, Error(3, BadMonthMessage), 3},
      {{"99999999999999999999-1-1996", "5"}, Error(3, BadMonthMessage), 3},
      // 2^64 and a little: the scan stops at the 32-bit range rather than
      // wrapping 64 bits round to 4, 11 and 1996.
      {{"18446744073709551620-11-1996", "13"}, Error(3, BadMonthMessage), 3},
      {{"4-18446744073709551627-1996", "13"}, Error(4, BadDayMessage), 4},
      {{"4-11-18446744073709553612", "13"}, Error(5, BadYearMessage), 5},
      {{"13-32-1996", "24"}, Error(3, BadMonthMessage), 3},  // the first failing check decides
      {{"1-0-1996", "5"}, Error(4, BadDayMessage), 4},
      {{"1-32-1996", "5"}, Error(4, BadDayMessage), 4},
      {{"1-1-100", "5"}, Error(5, BadYearMessage), 5},
      {{"1-1-1582", "5"}, Error(5, BadYearMessage), 5},
      {{"1-1-10000", "5"}, Error(5, BadYearMessage), 5},
      {{"1-1-99999999999", "5"}, Error(5, BadYearMessage), 5},
      {{"1-1-1996", "24"}, Error(6, BadHourMessage), 6},
      {{"1-1-1996", "1" + std::string(200, '0')}, Error(6, BadHourMessage), 6},
  });
}

// The joined command line keeps 255 characters: digits cut at the end lose
// the closing blank and count as too few numbers.
TEST(Temvo, JoinedCommandLineStopsAt255Characters) {
  const std::string pad(241, 'x');  // one character too many for the last blank
  ExpectRuns({
      {{pad, "4-11-1996", "13"}, Error(2, TooFew), 2},
      {{std::string(240, 'x'), "4-11-1996", "13"}, Report("4-11-1996 13:00", "-327,277.44"), 0},
  });
}

// The page asks the same question before it explains a mode word typed
// as a date.
TEST(ModeOf, OnlyAnExactWordIsAMode) {
  const struct {
    const char* first;
    Mode mode;
  } Cases[] = {
      {"p", Mode::Prompts},      {"c", Mode::Clock},        {"P", Mode::CommandLine},
      {"C", Mode::CommandLine},  {"p ", Mode::CommandLine}, {" c", Mode::CommandLine},
      {"pc", Mode::CommandLine}, {"", Mode::CommandLine},   {"4-11-1996", Mode::CommandLine}};
  for (const auto& c : Cases) EXPECT_EQ(ModeOf(c.first), c.mode) << '"' << c.first << '"';
}

TEST(ErrorExit, UnknownNumbersAreUnanticipated) {
  const auto run = [](Arguments, Console& console) {
    return ErrorExit(console, static_cast<DateSourceError>(9));
  };
  const FlowOutcome outcome = RunFlow(run, {});
  EXPECT_EQ(outcome.status, 9);
  EXPECT_TRUE(outcome.output.ends_with("\n\nERROR: (#9) - Unanticipated error of unknown type.\n"))
      << outcome.output;
}

}  // namespace

}  // namespace stardate::temvo
