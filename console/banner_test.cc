#include "console/banner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "testing/in_process_runs.h"

namespace stardate {

namespace {

// The version the banner shows is the project's, project(VERSION ...) in
// CMakeLists.txt, passed here apart from the generated header: 1.0.0 is
// shown as v1.00.
TEST(Banner, ShowsTheProjectVersion) {
  int major = -1, minor = -1, patch = -1;
  ASSERT_EQ(std::sscanf(STARDATE_TEST_PROJECT_VERSION, "%d.%d.%d", &major, &minor, &patch), 3);
  const std::string shown =
      " v" + std::to_string(major) + "." + std::to_string(minor) + std::to_string(patch) + " ";
  const auto run = [](Arguments, Console& console) {
    WriteBanner(console, "KALUP", "star date to real date");
    return 0;
  };
  const FlowOutcome outcome = RunFlow(run, {});
  EXPECT_EQ(outcome.output.substr(0, outcome.output.find('\n')),
            "KALUP" + shown + "- Free DOS tool: star date to real date convertor.");
  EXPECT_TRUE(
      outcome.output.ends_with(" by the TEMVO and KALUP developers; free to use and share.\n"))
      << outcome.output;
}

}  // namespace

}  // namespace stardate
