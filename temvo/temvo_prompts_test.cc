// Tests temvo's prompts in-process: answers accepted and refused, input that ends, output that
// fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temvo/temvo.h"
#include "temvo/temvo_test_support.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"
#include "testing/in_process_runs.h"

namespace stardate::temvo {

namespace {

TEST(Temvo, PromptedDate) {
  const FlowOutcome outcome = RunFlow(RunTemvo, {"p"}, "4\n11\n1996\n13\n");
  EXPECT_EQ(outcome.output, Banner + "\n" + MonthPrompt + DatePrompt + YearPrompt + HourPrompt +
                                "\nReal date = 4-11-1996 13:00\n\n"
                                "Star date = -327,277.44\n\n");
  EXPECT_EQ(outcome.status, 0);
}

TEST(Temvo, PromptedAnswersRefusedAndAccepted) {
  // Each refused answer draws the same prompt again, with no message.
  const FlowOutcome outcome =
      RunFlow(RunTemvo, {"p", "ignored"}, "0\n13\n12 \n\nx\n$C\r\n+7\n96\n1996\n  0\n");
  const std::string expected = Banner + "\n" + MonthPrompt + MonthPrompt + MonthPrompt +
                               MonthPrompt + MonthPrompt + MonthPrompt + DatePrompt + YearPrompt +
                               YearPrompt + HourPrompt +
                               "\nReal date = 12-7-1996 0:00\n\nStar date = -327,931.69\n\n";
  EXPECT_EQ(outcome.output, expected);
  EXPECT_EQ(outcome.status, 0);
}

// A line end is taken once: after CR CR LF the answer keeps a CR, and is no
// number (the built programs check it through each system's C runtime).
TEST(Temvo, PromptedAnswersEndingInCRCRLFAreRefused) {
  const FlowOutcome outcome = RunFlow(RunTemvo, {"p"}, "7\r\r\n24\r\r\n6687\r\r\n0");
  EXPECT_EQ(outcome.output,
            InputEndedAfter(MonthPrompt + MonthPrompt + MonthPrompt + MonthPrompt + MonthPrompt));
  EXPECT_EQ(outcome.status, 7);
}

// 2^64 + 1 is no month 1: the scan stops at the 32-bit range rather than
// wrapping 64 bits.
TEST(Temvo, PromptedNumbersBeyondTheRangeAreRefused) {
  const FlowOutcome outcome =
      RunFlow(RunTemvo, {"p"}, "18446744073709551617\n4\n18446744073709551627\n11\n1996\n13\n");
  EXPECT_EQ(outcome.output, Banner + "\n" + MonthPrompt + MonthPrompt + DatePrompt + DatePrompt +
                                YearPrompt + HourPrompt +
                                "\nReal date = 4-11-1996 13:00\n\nStar date = -327,277.44\n\n");
  EXPECT_EQ(outcome.status, 0);
}

TEST(Temvo, InputEndingAtEachPromptIsError7) {
  const std::string prompts[] = {MonthPrompt, DatePrompt, YearPrompt, HourPrompt};
  const std::string answers[] = {"4\n", "11\n", "1996\n", "13"};
  std::string input;
  std::string shown = Banner + "\n";
  for (int i = 0; i < 4; ++i) {
    const FlowOutcome outcome = RunFlow(RunTemvo, {"p"}, input + "99\n");
    std::string expected = shown;
    expected += prompts[i] + prompts[i] + "\n" + Usage;
    expected += "\nERROR: (#7) - Input ended before a valid answer was given.\n";
    EXPECT_EQ(outcome.output, expected) << i;
    EXPECT_EQ(outcome.status, 7);
    input += answers[i];
    shown += prompts[i];
  }
  // The last answer needs no line end, and a lone CR ends it as CR LF does.
  EXPECT_EQ(RunFlow(RunTemvo, {"p"}, input).status, 0);
  const FlowOutcome bareCR = RunFlow(RunTemvo, {"p"}, input + "\r");
  EXPECT_EQ(bareCR.output, Banner + "\n" + MonthPrompt + DatePrompt + YearPrompt + HourPrompt +
                               Report("4-11-1996 13:00", "-327,277.44").substr(Banner.size()));
  EXPECT_EQ(bareCR.status, 0);
}

// Once a write has failed, temvo asks nothing more and reads no input: the
// run ends at the first prompt with status 1, without the usage.
TEST(Temvo, AFailedWriteEndsThePrompts) {
  std::string output;
  Console console = InMemoryConsole(output, "4\n11\n1996\n13\n");
  console.writeError = EIO;
  const std::string_view arguments[] = {"p"};
  EXPECT_EQ(RunTemvo(arguments, console), 1);
  EXPECT_EQ(output, Banner + "\n" + MonthPrompt);
  EXPECT_EQ(console.memoryInput, "4\n11\n1996\n13\n");
}

}  // namespace

}  // namespace stardate::temvo
