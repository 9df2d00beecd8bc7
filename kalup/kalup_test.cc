// Tests kalup's flow in-process: sentences, the day ends, the printed form, refusals.
#include "kalup/kalup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalup/kalup_test_support.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"
#include "testing/in_process_runs.h"

namespace stardate::kalup {

namespace {

TEST(Kalup, NamesTheDateAndTimeOfAStarDate) {
  ExpectRuns({
      {{"41153.7"}, Sentence("Star date 41153.7 is February 26, 2364, at 6:06 o'clock."), 0},
      {{"0"}, Sentence("Star date 0 is January 1, 2323, at 0:00 o'clock."), 0},
      {{"153.7"}, Sentence("Star date 153.7 is February 26, 2323, at 2:25 o'clock."), 0},
      {{"999.99"}, Sentence("Star date 999.99 is December 31, 2323, at 23:55 o'clock."), 0},
      {{"0.95"}, Sentence("Star date 0.95 is January 1, 2323, at 8:19 o'clock."), 0},
      {{"0.57"}, Sentence("Star date 0.57 is January 1, 2323, at 4:60 o'clock."), 0},
      {{"3.125"}, Sentence("Star date 3.125 is January 2, 2323, at 3:22 o'clock."), 0},
      {{"15.625"}, Sentence("Star date 15.625 is January 6, 2323, at 16:52 o'clock."), 0},
      {{"41153.70", "ignored"},
       Sentence("Star date 41153.70 is February 26, 2364, at 6:06 o'clock."),
       0},
      {{"  4.1153e4"}, Sentence("Star date   4.1153e4 is February 25, 2364, at 23:57 o'clock."), 0},
      {{"84.931506849315068"},  // 744 hours: on the mark, January 32
       Sentence("Star date 84.931506849315068 is January 32, 2323, at 0:00 o'clock."),
       0},
      {{"30444999.99"},
       Sentence("Star date 30444999.99 is December 31, 32767, at 23:55 o'clock."),
       0},
  });
}

// Where rounding lands an instant next to a day's end. Just past it, the
// hour comes out a hair below 0 on the right day and shows as 0:00; just
// short of it, at hour 24 of the day before, which counts as the next day.
TEST(Kalup, InstantsNextToADaysEnd) {
  ExpectRuns({
      {{"10.958904109589039"},
       Sentence("Star date 10.958904109589039 is January 5, 2323, at 0:00 o'clock."),
       0},
      {{"21.917808219178077"},
       Sentence("Star date 21.917808219178077 is January 9, 2323, at 0:00 o'clock."),
       0},
      {{"43.835616438356155"},
       Sentence("Star date 43.835616438356155 is January 17, 2323, at 0:00 o'clock."),
       0},
      {{"1,010.928961748633878"},
       Sentence("Star date 1,010.928961748633878 is January 5, 2324, at 0:00 o'clock."),
       0},
      {{"-323,043.71584699453551082"},
       Sentence("Star date -323,043.71584699453551082 is January 17, 2000, at 0:00 o'clock."),
       0},
      {{"13.698630136986299"},  // hour 24 of January 5
       Sentence("Star date 13.698630136986299 is January 6, 2323, at 0:00 o'clock."),
       0},
      {{"27.397260273972599"},
       Sentence("Star date 27.397260273972599 is January 11, 2323, at 0:00 o'clock."),
       0},
      // The split's grouping decides this minute; regrouped it is 14:11.
      {{"-1066.875"}, Sentence("Star date -1066.875 is December 7, 2321, at 14:10 o'clock."), 0},
  });
}

// Star dates whose minute rests on the last bit of the split: computed with
// 80-bit intermediates (x87), as 32-bit x86 does unless SSE2 is asked for,
// each prints the sentence in its comment instead. Any build whose double
// arithmetic is not pinned fails here, on whatever processor it runs.
TEST(Kalup, MinutesThatRestOnTheLastBit) {
  ExpectRuns({
      {{"0.11415525114155249"},  // x87: 0:60
       Sentence("Star date 0.11415525114155249 is January 1, 2323, at 1:00 o'clock."),
       0},
      {{"2.7397260273972597"},  // x87: January 1, 2323, at 23:60
       Sentence("Star date 2.7397260273972597 is January 2, 2323, at 0:00 o'clock."),
       0},
      {{"-1066.875"},  // x87: 14:11
       Sentence("Star date -1066.875 is December 7, 2321, at 14:10 o'clock."),
       0},
      {{"0.01236681887366819"},  // x87: 0:06
       Sentence("Star date 0.01236681887366819 is January 1, 2323, at 0:07 o'clock."),
       0},
  });
}

// 30 seconds into 2323 falls between two doubles, one kalup shows as 0:00
// and the next as 0:01. Typed exactly halfway it is the even one, 0:00; a
// nonzero digit after it, past the 800 digits the reading keeps and however
// many zeros follow, makes it the next, 0:01, with either kind of exponent.
TEST(Kalup, ADigitFarOnDecidesAMinuteOnTheLastBit) {
  const std::string halfway = "0.0009512937595130863490701378371028340552584268152713775634765625";
  const std::string later = halfway + std::string(800, '0') + "1" + std::string(800, '0');
  ExpectRuns({
      {{halfway + "e$0"},
       Sentence("Star date " + halfway + "e$0 is January 1, 2323, at 0:00 o'clock."),
       0},
      {{later + "e$0"},
       Sentence("Star date " + later + "e$0 is January 1, 2323, at 0:01 o'clock."),
       0},
      {{later + "e0"},
       Sentence("Star date " + later + "e0 is January 1, 2323, at 0:01 o'clock."),
       0},
  });
}

TEST(Kalup, NegativeStarDatesRoundTheYearDown) {
  ExpectRuns({
      {{"-0.5"}, Sentence("Star date -0.5 is December 31, 2322, at 19:37 o'clock."), 0},
      {{"-326722.56"}, Sentence("Star date -326722.56 is April 11, 1996, at 13:02 o'clock."), 0},
      {{"-1e-14"}, Sentence("Star date -1e-14 is January 1, 2323, at 0:00 o'clock."), 0},
      {{"-1000"}, Sentence("Star date -1000 is January 1, 2322, at 0:00 o'clock."), 0},
      {{"-35091000"}, Sentence("Star date -35091000 is January 1, -32768, at 0:00 o'clock."), 0},
  });
}

TEST(Kalup, ReadsTheFormTemvoPrints) {
  ExpectRuns({
      {{"-327,277.44"}, Sentence("Star date -327,277.44 is April 11, 1996, at 13:02 o'clock."), 0},
      {{"41,153.70"}, Sentence("Star date 41,153.70 is February 26, 2364, at 6:06 o'clock."), 0},
      {{"0,000.00"}, Sentence("Star date 0,000.00 is January 1, 2323, at 0:00 o'clock."), 0},
      {{"7676,999.89"},
       Sentence("Star date 7676,999.89 is December 31, 9999, at 23:02 o'clock."),
       0},
  });
}

TEST(Kalup, UsageAndRefusals) {
  ExpectRuns({
      {{}, Banner + Usage, 0},
      {{""}, NotANumber, 2},
      {{"41153.7 "}, NotANumber, 2},
      {{"41153,7"}, NotANumber, 2},
      {{"4115,370"}, NotANumber, 2},
      {{"1,23"}, NotANumber, 2},
      {{"abc"}, NotANumber, 2},
      {{"1e64"}, NotANumber, 2},
      {{"\xff\xfe"}, NotANumber, 2},
      {{"30445000"}, OutOfRange, 207},
      {{"-35091000.01"}, OutOfRange, 207},
      {{"1e63"}, OutOfRange, 207},
      {{"3" + std::string(300, '0')}, OutOfRange, 207},
      {{"30445,000.00"}, OutOfRange, 207},
      {{"18446744073709551617,000.00"}, OutOfRange, 207},  // 2^64 + 1 years: no wrap
  });
}

TEST(Kalup, EchoesALongArgumentWhole) {
  const std::string argument = std::string(100000, ' ') + "0";
  const FlowOutcome outcome = RunFlow(RunKalup, {argument});
  EXPECT_EQ(outcome.output,
            Sentence("Star date " + argument + " is January 1, 2323, at 0:00 o'clock."));
  EXPECT_EQ(outcome.status, 0);
}

TEST(UsageExit, AnyOtherNumberEndsWithAnUnanticipatedError) {
  const auto run = [](Arguments, Console& console) {
    return UsageExit(console, static_cast<KalupError>(1));
  };
  const FlowOutcome outcome = RunFlow(run, {});
  EXPECT_EQ(outcome.output, Usage + "\nERROR: (#1) - Unanticipated error of unknown type.\n");
  EXPECT_EQ(outcome.status, 1);
}

}  // namespace

}  // namespace stardate::kalup
