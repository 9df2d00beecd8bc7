/*
 * Runs a small flow through RunInMemory to check that arguments and input reach it and that its
 * output and status come back.
 */
#include "console/in_memory_run.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace stardate {

namespace {

int EchoArgumentsAndOneLine(Arguments arguments, Console& console) {
  for (const std::string_view argument : arguments) WriteLine(console, argument);
  Write(console, ReadLine(console, 255).value_or("(no line)"));
  return static_cast<int>(arguments.size());
}

TEST(RunInMemory, GivesTheFlowItsArgumentsAndInputAndKeepsItsOutput) {
  const std::vector<std::string> texts{"4-11-1996", "", "13"};
  const RunOutcome outcome =
      RunInMemory(EchoArgumentsAndOneLine, ArgumentViews(texts), "answer\r\nrest");
  // The empty argument still gets its own line, and only the first input line is read, without its
  // CR LF.
  EXPECT_EQ(outcome.output, "4-11-1996\n\n13\nanswer");
  EXPECT_EQ(outcome.status, 3);
  const RunOutcome bare = RunInMemory(EchoArgumentsAndOneLine, {});
  EXPECT_EQ(bare.output, "(no line)");
  EXPECT_EQ(bare.status, 0);
}

}  // namespace

}  // namespace stardate
