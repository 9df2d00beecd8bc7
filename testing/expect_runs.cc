/*
 * Runs tables of cases through a built program or an in-memory flow, and goes on to the next row
 * after a mismatch. Only the built program's expected texts get the platform's line ends.
 */
#include "testing/expect_runs.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace stardate {

std::string WithLineEnds(const std::string& text) {
#ifdef _WIN32
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
#else
  return text;
#endif
}

void ExpectProgramRuns(const std::string& path, std::span<const ProgramCase> cases) {
  for (const auto& c : cases) {
    if (!RunsHere(c.where)) {
      std::printf("not on this platform: %s\n", c.what);
      continue;
    }
    const ProgramOutcome outcome = RunProgram(path, c.run);
    // Errors and status are still compared when a case gives no output.
    if (c.output) {
      EXPECT_EQ(outcome.output, WithLineEnds(*c.output)) << c.what;
    }
    EXPECT_EQ(outcome.errors, WithLineEnds(c.errors)) << c.what;
    EXPECT_EQ(outcome.status, c.status) << c.what;
  }
}

void ExpectFlowRuns(Flow flow, const std::vector<FlowCase>& cases) {
  for (const auto& c : cases) {
    const FlowOutcome outcome = RunFlow(flow, c.arguments);
    std::string shown = c.arguments.empty() ? "(no arguments)" : "";
    for (const auto& argument : c.arguments) {
      // At most 80 characters of an argument are shown, and the brackets make an empty one
      // visible.
      shown.append("[").append(argument, 0, 80).append("]");
    }
    EXPECT_EQ(outcome.output, c.output) << shown;
    EXPECT_EQ(outcome.status, c.status) << shown;
  }
}

}  // namespace stardate
