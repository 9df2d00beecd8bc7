// temvo's printed star date, read back by kalup, names the instant temvo
// started from, to within the rounding of the two printed forms.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/run_testing.h"
#include "kalup/kalup.h"
#include "temvo/temvo.h"

namespace {

namespace chr = std::chrono;

// In calendar order and spelled as in kalup's sentence: SentenceInstant compares exactly, and an
// index plus one is the chrono month.
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",
                                       "May",     "June",     "July",      "August",
                                       "September", "October", "November", "December"};

// The instant a kalup sentence names, in minutes since 1970 (minute 60
// counts as the next hour's minute 0).
chr::sys_time<chr::minutes> SentenceInstant(const std::string& output) {
  const auto start = output.find(" is ");
  // One longer than the %15s below reads at most, for the closing null.
  char month[16] = {};
  int day = 0, year = 0, hour = 0, minute = 0;
  if (start == std::string::npos ||
      std::sscanf(output.c_str() + start, " is %15s %d, %d, at %d:%d o'clock.", month, &day,
                  &year, &hour, &minute) != 5) {
    // A fatal ASSERT needs a void function, so this records the failure and returns the epoch.
    ADD_FAILURE() << "no sentence in: " << output;
    return {};
  }
  unsigned m = 0;
  while (m < 12 && std::strcmp(month, kMonthNames[m]) != 0) ++m;
  const chr::sys_days date = chr::year{year} / chr::month{m + 1} / chr::day{1};
  // Counting days on from the first of the month lets January 32 become February 1, just as minute
  // 60 becomes the next hour.
  return date + chr::days{day - 1} + chr::hours{hour} + chr::minutes{minute};
}

// Without the label this gives an empty string, which kalup refuses with status 2, so the caller's
// status check fails.
std::string StarDateOf(const std::string& temvoOutput) {
  const auto start = temvoOutput.find("Star date = ");
  if (start == std::string::npos) return {};
  const auto end = temvoOutput.find('\n', start);
  return temvoOutput.substr(start + 12, end - start - 12);
}

TEST(RoundTrip, TemvoThenKalupComesBackWithinFourMinutes) {
  const chr::sys_days first = chr::year{1583} / chr::January / 1;
  const chr::sys_days last = chr::year{9999} / chr::December / 31;
  int checked = 0;
  for (chr::sys_days day = first; day <= last; day += chr::days{37}) {
    const int hour = checked % 24;
    const chr::year_month_day ymd{day};
    const std::string date = std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
                             std::to_string(static_cast<unsigned>(ymd.day())) + "-" +
                             std::to_string(static_cast<int>(ymd.year()));
    const FlowOutcome temvo = RunFlow(RunTemvo, {date, std::to_string(hour)});
    ASSERT_EQ(temvo.status, 0) << date;
    const std::string star = StarDateOf(temvo.output);
    const FlowOutcome kalup = RunFlow(RunKalup, {star});
    ASSERT_EQ(kalup.status, 0) << star;
    const auto expected = chr::sys_time<chr::minutes>(day) + chr::hours{hour};
    const auto got = SentenceInstant(kalup.output);
    // Half a printed hundredth is 0.005 * 525.6 = 2.6 minutes in a common year, and rounding to
    // the minute adds up to 0.5: about 3.1 in all.
    ASSERT_LE(chr::abs(got - expected), chr::minutes{4})
        << date << " " << hour << " -> " << star << " -> " << kalup.output;
    ++checked;
  }
  // 8417 years hold about 3.07 million days, so steps of 37 make about 83,000 runs.
  EXPECT_GT(checked, 80000);
}

}  // namespace
