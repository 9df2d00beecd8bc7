#include "testing/expect_runs.h"

#include <gtest/gtest.h>

void ExpectProgramRuns(const std::string& path, std::span<const ProgramCase> cases) {
  for (const auto& c : cases) {
    const ProgramOutcome outcome = RunProgram(path, c.run);
    if (c.output) {
      EXPECT_EQ(outcome.output, *c.output) << c.what;
    }
    EXPECT_EQ(outcome.errors, c.errors) << c.what;
    EXPECT_EQ(outcome.status, c.status) << c.what;
  }
}

void ExpectFlowRuns(Flow flow, const std::vector<FlowCase>& cases) {
  for (const auto& c : cases) {
    const FlowOutcome outcome = RunFlow(flow, c.arguments);
    std::string shown = c.arguments.empty() ? "(no arguments)" : "";
    for (const auto& argument : c.arguments) {
      shown.append("[").append(argument, 0, 80).append("]");
    }
    EXPECT_EQ(outcome.output, c.output) << shown;
    EXPECT_EQ(outcome.status, c.status) << shown;
  }
}
