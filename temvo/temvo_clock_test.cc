// Tests temvo's clock mode in-process: the local date of a given clock, and error 8.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "temvo/temvo.h"
#include "temvo/temvo_test_support.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"
#include "testing/in_process_runs.h"
#include "testing/time_zones.h"

namespace stardate::temvo {

namespace {

namespace chr = std::chrono;

TEST(Temvo, ClockDateIsTheLocalDateOfTheClock) {
  ASSERT_EQ(chr::sys_seconds{chr::seconds{ReadmeTime}},
            chr::sys_days{chr::year{2026} / chr::December / 22} + chr::hours{4} + chr::minutes{58});
  const auto readmeClock = [](Arguments arguments, Console& console) {
    return RunTemvo(arguments, console, [] { return ReadmeTime; });
  };
  {
    const ScopedTimeZone zone(FixedOffsetZone(14).c_str());
    EXPECT_EQ(RunFlow(readmeClock, {"c"}).output, Report("12-22-2026 18:00", "-297,974.66"));
  }
  {
    const ScopedTimeZone zone(FixedOffsetZone(-11).c_str());
    EXPECT_EQ(RunFlow(readmeClock, {"c", "ignored"}).output,
              Report("12-21-2026 17:00", "-297,971.80"));
  }
  // The system clock, read by the flow itself: the hour may turn during the
  // run, so the report must match the reading before or after.
  const ScopedTimeZone zone(FixedOffsetZone(14).c_str());
  const auto before = chr::floor<chr::seconds>(chr::system_clock::now());
  const FlowOutcome outcome = RunFlow(RunTemvo, {"c"});
  const auto after = chr::floor<chr::seconds>(chr::system_clock::now());
  EXPECT_EQ(outcome.status, 0);
  const std::string line = RealDateLineOf(outcome.output);
  EXPECT_TRUE(line == RealDateLineAt(before, chr::hours{14}) ||
              line == RealDateLineAt(after, chr::hours{14}))
      << line;
}

TEST(Temvo, ClockWithoutAUsableDateIsError8) {
  const auto farClock = [](Arguments arguments, Console& console) {
    return RunTemvo(arguments, console, [] { return int64_t{1} << 62; });
  };
  const FlowOutcome outcome = RunFlow(farClock, {"c"});
  EXPECT_EQ(outcome.output, Error(8, "The system clock does not give a usable date."));
  EXPECT_EQ(outcome.status, 8);
}

}  // namespace

}  // namespace stardate::temvo
