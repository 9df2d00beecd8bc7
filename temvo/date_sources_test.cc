#include "temvo/date_sources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "testing/in_process_runs.h"
#include "testing/program_runs.h"
#include "testing/time_zones.h"

namespace stardate::temvo {

namespace {

TEST(JoinArguments, BlankBeforeEachAndOneAtTheEnd) {
  EXPECT_EQ(JoinArguments(ArgumentViews({"4-11-1996", "13"})), " 4-11-1996 13 ");
  EXPECT_EQ(JoinArguments(ArgumentViews({})), " ");
  const std::string joined = JoinArguments(ArgumentViews({std::string(300, '7'), "1"}));
  EXPECT_EQ(joined, " " + std::string(254, '7'));
}

TEST(NextDigitRun, WalksTheRuns) {
  const std::string text = " 4-11-1996 13 ";
  size_t position = 0;
  const char* Runs[] = {"4", "11", "1996", "13"};
  const size_t Positions[] = {3, 6, 11, 14};
  for (int i = 0; i < 4; ++i) {
    const auto run = NextDigitRun(text, position);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(*run, Runs[i]);
    EXPECT_EQ(position, Positions[i]);
  }
  EXPECT_FALSE(NextDigitRun(text, position).has_value());
  position = 0;
  EXPECT_FALSE(NextDigitRun(" 12", position).has_value());  // run reaches the end
  position = 0;
  EXPECT_FALSE(NextDigitRun("", position).has_value());
}

// Checks the command-line year rule in full: two-digit expansion by value, and
// everything else checked against 1583..9999.
TEST(ReadCommandLineDate, YearExpansion) {
  const struct {
    const char* year;
    int expected;  // 0 for error 5
  } Cases[] = {{"0", 2000},    {"79", 2079}, {"0079", 2079},   {"80", 1980},
               {"99", 1999},   {"100", 0},   {"1582", 0},      {"1583", 1583},
               {"9999", 9999}, {"10000", 0}, {"2147483648", 0}};
  for (const auto& c : Cases) {
    const std::string date = std::string("1-1-") + c.year;
    const auto result = ReadCommandLineDate(ArgumentViews({date, "5"}));
    if (c.expected == 0) {
      EXPECT_EQ(result.error, DateSourceError::BadYear) << c.year;
    } else {
      EXPECT_EQ(result.error, DateSourceError::None) << c.year;
      EXPECT_EQ(result.date.year, c.expected) << c.year;
    }
  }
}

int AskMonth(Arguments, Console& console) {
  const auto answer = AskNumber(console, "a month", 1, 12);
  return answer ? *answer : -1;
}

int AskHour(Arguments, Console& console) {
  const auto answer = AskNumber(console, "an hour", 0, 23);
  return answer ? *answer : -1;
}

TEST(AskNumber, AcceptsOnlyAWholeNumberInRange) {
  const std::string prompt = "Please specify a month, in the range 1 to 12: ";
  const struct {
    std::string input;
    int value;    // -1 when the input ends first
    int prompts;  // how often the prompt was written
  } Cases[] = {
      {"12\n", 12, 1},
      {"   12\n", 12, 1},
      {"+7\n", 7, 1},
      {"$C\n", 12, 1},
      {"12\r\n", 12, 1},
      {"12", 12, 1},
      {"12 \n", -1, 2},
      {"\n", -1, 2},
      {"0\n", -1, 2},
      {"13\n9\n", 9, 2},
      {"1.0\n3\n", 3, 2},
      {"", -1, 1},
      {"\t5\n", -1, 2},
      {"12\r\r\n", -1, 2},
      {std::string("1\0002\n", 4), -1, 2},
      {"\xff\xfe\n4\n", 4, 2},
      {std::string(300, ' ') + "5\n", -1, 2},
      {std::string(250, ' ') + "5\n", 5, 1},
      {"12\r", 12, 1},
      // A CR among the 255 characters kept of a longer line is no line end.
      {std::string(252, ' ') + "12\r9\n4\n", 4, 2},
  };
  for (const auto& c : Cases) {
    const FlowOutcome outcome = RunFlow(AskMonth, {}, c.input);
    std::string expected;
    for (int i = 0; i < c.prompts; ++i) expected += prompt;
    EXPECT_EQ(outcome.status, c.value) << '"' << c.input << '"';
    EXPECT_EQ(outcome.output, expected) << '"' << c.input << '"';
  }
  EXPECT_EQ(RunFlow(AskHour, {}, "0\n").status, 0);
  EXPECT_EQ(RunFlow(AskHour, {}, "24\n23\n").status, 23);
  EXPECT_EQ(RunFlow(AskHour, {}, "$f\n").status, 15);  // the top hexadecimal digits,
  EXPECT_EQ(RunFlow(AskHour, {}, "$F\n").status, 15);  // in either case
  EXPECT_EQ(RunFlow(AskHour, {}, "$17\n").status, 23);
  EXPECT_EQ(RunFlow(AskHour, {}, "$18\n").status, -1);
}

// Holds the clock source to UTC arithmetic: every year a date holds is taken
// as it is, and any other gives error 8.
TEST(ReadClockDate, TakesEverySixteenBitYear) {
  namespace chr = std::chrono;
  const auto at = [](chr::sys_days day, int hour) {
    return static_cast<int64_t>(
        (chr::sys_seconds{day} + chr::hours{hour}).time_since_epoch().count());
  };
  // chrono's years stop at -32767; year -32768 is a leap year of 366 days.
  const chr::sys_days firstOfMinus32768 = chr::sys_days{chr::year{-32767} / 1 / 1} - chr::days{366};
  // The C runtime of Windows gives local times for 1970..3000 only.
  const struct {
    int64_t now;
    int hoursEast;
    struct {
      int day, month, year, hour;
    } expected;  // year 0: error 8
    Where where = Where::Everywhere;
  } Cases[] = {
      {0, 0, {1, 1, 1970, 0}},
      {at(chr::year{2026} / 12 / 21, 10), 14, {22, 12, 2026, 0}},
      {at(chr::year{2026} / 12 / 22, 4), -11, {21, 12, 2026, 17}},
      {at(chr::year{3000} / 12 / 31, 23), 0, {31, 12, 3000, 23}},
      {at(chr::year{1} / 1 / 1, 5), 0, {1, 1, 1, 5}, Where::Posix},
      {at(chr::year{32767} / 12 / 31, 23), 0, {31, 12, 32767, 23}, Where::Posix},
      {at(chr::year{32767} / 12 / 31, 9), 14, {31, 12, 32767, 23}, Where::Posix},
      {at(chr::year{32767} / 12 / 31, 10), 14, {0, 0, 0, 0}},
      {at(chr::year{32768 - 1} / 12 / 31, 24), 0, {0, 0, 0, 0}},
      {at(firstOfMinus32768, 0), 0, {1, 1, -32768, 0}, Where::Posix},
      {at(firstOfMinus32768, -1), 0, {0, 0, 0, 0}},
      {int64_t{1} << 62, 0, {0, 0, 0, 0}},
      {-(int64_t{1} << 62), 0, {0, 0, 0, 0}},
      // 13:00 UTC on 1 January of year 2^32 + 2000: glibc's localtime_r fails
      // (EOVERFLOW) yet leaves year 2000, month 0 and day 0 in the result.
      {135536077748235600, 0, {0, 0, 0, 0}},
      {-1, 0, {0, 0, 0, 0}, Where::Windows},
  };
  for (const auto& c : Cases) {
    if (!RunsHere(c.where)) continue;
    const ScopedTimeZone zone(FixedOffsetZone(c.hoursEast).c_str());
    const DateSourceResult result = ReadClockDate(c.now);
    if (c.expected.year == 0) {
      EXPECT_EQ(result.error, DateSourceError::ClockUnusable) << c.now;
      continue;
    }
    EXPECT_EQ(result.error, DateSourceError::None) << c.now;
    EXPECT_EQ(result.date.year, c.expected.year) << c.now;
    EXPECT_EQ(MonthNumber(result.date.month), c.expected.month) << c.now;
    EXPECT_EQ(result.date.day, c.expected.day) << c.now;
    EXPECT_EQ(result.hour, c.expected.hour) << c.now;
  }
}

}  // namespace

}  // namespace stardate::temvo
