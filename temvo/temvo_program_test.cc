// Runs the built temvo as a user would: hostile arguments and input, broken output, zones, a live
// prompt.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "temvo/temvo.h"
#include "temvo/temvo_test_support.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"
#include "testing/program_runs.h"
#include "testing/time_zones.h"

namespace stardate::temvo {

namespace {

namespace chr = std::chrono;

// The built program, as a user runs it.
TEST(TemvoProgram, RunsAsAUserWould) {
  // A case gives, in order, its name, the run's arguments and input, the expected output, the
  // expected error output and the status; a last field, where present, limits the systems it runs
  // on. Input errors are written to standard output, so the error output stays empty even for
  // statuses 6 and 7.
  const ProgramCase Cases[] = {
      {"a report",
       {.arguments = {"4-11-1996", "13"}},
       Report("4-11-1996 13:00", "-327,277.44"),
       "",
       0},
      {"the usage", {}, Banner + Usage, "", 0},
      {"an input error", {.arguments = {"1-1-1996", "24"}}, Error(6, BadHourMessage), "", 6},
      {"input ending at the prompts",
       {.arguments = {"p"}, .input = "4\r\n11\r\n"},
       Banner + "\n" + MonthPrompt + DatePrompt + YearPrompt + "\n" + Usage +
           "\nERROR: (#7) - Input ended before a valid answer was given.\n",
       "",
       7},
  };
  ExpectProgramRuns(TEMVO_PATH, Cases);
}

// Zones 25 hours apart in all, where the date differs for most of the day:
// names from the system's zone database where it has one, and fixed
// offsets in the C library's own form.
TEST(TemvoProgram, ClockUnderTimeZones) {
  // The offset is in hours east of UTC, the sign FixedOffsetZone takes too. Named zones are kept
  // to POSIX systems, while the fixed offsets run everywhere, so the span from -11 to 14 is
  // covered even where the names are skipped.
  const struct {
    std::string zone;
    int offset;
    Where where = Where::Everywhere;
  } Zones[] = {{"Pacific/Kiritimati", 14, Where::Posix},
               {"Pacific/Pago_Pago", -11, Where::Posix},
               {FixedOffsetZone(14), 14},
               {FixedOffsetZone(-11), -11},
               {FixedOffsetZone(0), 0}};
  for (const auto& z : Zones) {
    if (!RunsHere(z.where)) continue;
    // The hour can turn while the program runs: started at 12:59:59, it may read the clock at
    // 13:00:00. Readings on both sides of the run give the two lines that are accepted.
    const auto before = chr::floor<chr::seconds>(chr::system_clock::now());
    // The zone is set in the child's environment alone. The test works out its expected line from
    // the plain offset, so it doesn't depend on its own zone.
    const ProgramOutcome outcome =
        RunProgram(TEMVO_PATH, {.arguments = {"c"}, .environment = {"TZ=" + z.zone}});
    const auto after = chr::floor<chr::seconds>(chr::system_clock::now());
    EXPECT_EQ(outcome.status, 0);
    const std::string line = RealDateLineOf(outcome.output);
    EXPECT_TRUE(line == RealDateLineAt(before, chr::hours{z.offset}) ||
                line == RealDateLineAt(after, chr::hours{z.offset}))
        << z.zone << ": " << line;
  }
}

// Extremes of size, odd bytes and line ends, each with the report or the error it must still give.
// A refused answer shifts the later ones along: with "4", CR CR LF and then 11, 1996 and 13, the 4
// is refused, 11 becomes the month, 1996 is refused as a day, 13 is taken as the day, and the
// input ends at the year.
TEST(TemvoProgram, HostileArgumentsAndInput) {
  // Report starts with the banner. The prompt cases cut it off with substr, because there the
  // prompts stand between the banner and the report.
  const std::string report = Report("4-11-1996 13:00", "-327,277.44");
  // Lengths are unsigned, so the room after a date is compared with 15 before subtracting; 10 - 15
  // would wrap to a huge length.
  const size_t longest = LongestArgument(TEMVO_PATH);
  // After a date, room for the date's two arguments and their blanks.
  const size_t longestAfterADate = longest > 15 ? longest - 15 : 0;
  // The resize keeps the date and hour and adds 49,998 arguments after them. The four numbers come
  // first, so the report must not change.
  std::vector<std::string> many{"4-11-1996", "13"};
  many.resize(50000, "x");
  // 1,048,576 digits. Followed by LF it is one refused month; as the last answer, without LF, it
  // is one refused hour, and the next prompt meets the end of the input.
  const std::string megabyteLine(1 << 20, '7');
  // Some literals are split after a hex escape because the escape would otherwise take in the
  // digits that follow, as in \xff before 4. The input that starts with NUL is built with its
  // length, 6, since a plain C string would end at that NUL. Its two lines and the long line are
  // refused, and 4 is accepted, which makes four month prompts.
  const ProgramCase Cases[] = {
      {"longest argument",
       {.arguments = {std::string(longest, '7')}},
       Error(2, TooFew),
       "",
       2,
       ArgumentLimitKnown},
      {"longest argument after a date",
       {.arguments = {"4-11-1996", "13", std::string(longestAfterADate, '7')}},
       report,
       "",
       0,
       ArgumentLimitKnown},
      {"50,000 arguments", {.arguments = many}, report, "", 0, Where::Linux},
      {"bytes that are not UTF-8",
       {.arguments = {"\xff"
                      "4\xfe"
                      "11\xc0\x80"
                      "1996\xed\xa0\x80",
                      "13"}},
       report,
       "",
       0},
      {"NUL, high bytes and a 1 MiB line at the prompts",
       {.arguments = {"p"},
        .input = std::string("\0\n\xff\xfe\x80\n", 6) + megabyteLine + "\n4\n11\n1996\n13\n"},
       Banner + "\n" + MonthPrompt + MonthPrompt + MonthPrompt + MonthPrompt + DatePrompt +
           YearPrompt + HourPrompt + report.substr(Banner.size()),
       "",
       0},
      {"CR LF lines",
       {.arguments = {"p"}, .input = "4\r\n11\r\n1996\r\n13\r\n"},
       Banner + "\n" + MonthPrompt + DatePrompt + YearPrompt + HourPrompt +
           report.substr(Banner.size()),
       "",
       0},
      // A line end is taken once: a CR before a CR LF is the answer's own,
      // and no number, on Windows too, where the C runtime takes the CR of
      // a CR LF itself.
      {"CR CR LF: the month asked again",
       {.arguments = {"p"}, .input = "4\r\r\n11\n1996\n13\n"},
       InputEndedAfter(MonthPrompt + MonthPrompt + DatePrompt + DatePrompt + YearPrompt),
       "",
       7},
      {"CR CR LF after every answer",
       {.arguments = {"p"}, .input = "  3\r\r\n9\r\r\n6022\r\r\n  19\r\r\n"},
       InputEndedAfter(MonthPrompt + MonthPrompt + MonthPrompt + MonthPrompt + MonthPrompt),
       "",
       7},
      {"CR CR LF, then CR LF answers",
       {.arguments = {"p"}, .input = "7\r\r\n4\r\n11\r\n1996\r\n13\r\n"},
       Banner + "\n" + MonthPrompt + MonthPrompt + DatePrompt + YearPrompt + HourPrompt +
           report.substr(Banner.size()),
       "",
       0},
      {"Ctrl-Z, the console's end of input on Windows",
       {.arguments = {"p"},
        .input = "4\r\n\x1a"
                 "11\r\n1996\r\n13\r\n"},
       Banner + "\n" + MonthPrompt + DatePrompt + "\n" + Usage +
           "\nERROR: (#7) - Input ended before a valid answer was given.\n",
       "",
       7,
       Where::Windows},
      {"Ctrl-Z elsewhere: an answer like any other",
       {.arguments = {"p"}, .input = "4\n\x1a\n11\n1996\n13\n"},
       Banner + "\n" + MonthPrompt + DatePrompt + DatePrompt + YearPrompt + HourPrompt +
           report.substr(Banner.size()),
       "",
       0,
       Where::Posix},
      {"end of input at the month", {.arguments = {"p"}}, std::nullopt, "", 7},
      {"end of input at the day", {.arguments = {"p"}, .input = "4\n"}, std::nullopt, "", 7},
      {"end of input at the year", {.arguments = {"p"}, .input = "4\n11\n"}, std::nullopt, "", 7},
      {"end of input at the hour",
       {.arguments = {"p"}, .input = "4\n11\n1996\n" + megabyteLine},
       std::nullopt,
       "",
       7},
  };
  ExpectProgramRuns(TEMVO_PATH, Cases);
}

// A failed write turns a report, the usage or a prompted run into status 1, but an input error
// keeps its own number, as 6 for hour 24. Where SIGPIPE is not ignored, the signal ends the
// program before it can report anything: the error output is empty and the status is 128 + 13, or
// 141.
TEST(TemvoProgram, BrokenOutputIsReported) {
  // On Linux, writes to /dev/full fail with this error, as on a disk with no space left. The cases
  // that use it are limited to Linux.
  const std::string full = "temvo: write error: No space left on device\n";
  // 200,000 lines, none of them a month. The prompts have to stop at the failed write, not when
  // the answers run out.
  std::string endless;  // as from `yes`: more refused answers than any test waits for
  for (int i = 0; i < 200000; ++i) endless += "y\n";
  const ProgramCase Cases[] = {
      {"full disk",
       {.arguments = {"4-11-1996", "13"}, .outputPath = "/dev/full"},
       "",
       full,
       1,
       Where::Linux},
      {"full disk, usage", {.outputPath = "/dev/full"}, "", full, 1, Where::Linux},
      {"full disk, input error keeps its status",
       {.arguments = {"1-1-1996", "24"}, .outputPath = "/dev/full"},
       "",
       full,
       6,
       Where::Linux},
      {"full disk at the prompts",
       {.arguments = {"p"}, .input = "4\n11\n1996\n13\n", .outputPath = "/dev/full"},
       "",
       full,
       1,
       Where::Linux},
      {"full disk at the prompts, no input: the prompt's write fails first",
       {.arguments = {"p"}, .outputPath = "/dev/full"},
       "",
       full,
       1,
       Where::Linux},
      {"full disk at the prompts with endless refused answers",
       {.arguments = {"p"}, .input = endless, .outputPath = "/dev/full"},
       "",
       full,
       1,
       Where::Linux},
      {"closed output at the prompts",
       {.arguments = {"p"}, .input = endless, .closeOutput = true},
       std::nullopt,
       "temvo: write error: Bad file descriptor\n",
       1},
      {"closed output",
       {.arguments = {"4-11-1996", "13"}, .closeOutput = true},
       std::nullopt,
       "temvo: write error: Bad file descriptor\n",
       1},
      {"a pipe nobody reads at the prompts, SIGPIPE ignored",
       {.arguments = {"p"}, .input = endless, .brokenPipe = true, .ignoreSigpipe = true},
       std::nullopt,
       "temvo: write error: Broken pipe\n",
       1,
       Where::Posix},
      {"a pipe nobody reads, SIGPIPE ignored",
       {.arguments = {"4-11-1996", "13"}, .brokenPipe = true, .ignoreSigpipe = true},
       std::nullopt,
       "temvo: write error: Broken pipe\n",
       1,
       Where::Posix},
      {"closed pipe: the ordinary SIGPIPE",
       {.arguments = {"4-11-1996", "13"}, .brokenPipe = true},
       std::nullopt,
       "",
       128 + 13,
       Where::Posix},
      {"a pipe nobody reads: no SIGPIPE on Windows",
       {.arguments = {"4-11-1996", "13"}, .brokenPipe = true},
       std::nullopt,
       "temvo: write error: Broken pipe\n",
       1,
       Where::Windows},
      {"a pipe nobody reads at the prompts, on Windows",
       {.arguments = {"p"}, .input = endless, .brokenPipe = true},
       std::nullopt,
       "temvo: write error: Broken pipe\n",
       1,
       Where::Windows},
  };
  ExpectProgramRuns(TEMVO_PATH, Cases);
}

// The prompts reach a reader through a pipe before the program waits for
// the answer: each is read here before the answer is written.
TEST(TemvoProgram, EachPromptIsShownBeforeItsAnswerIsRead) {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "the live pipes of this test are POSIX processes";
#else
  // Nothing has been sent when the first prompt is awaited, so a prompt held back in a buffer
  // would leave both sides waiting. Each later read expects its prompt alone, since the text
  // before it has been taken already.
  LiveProgram temvo = StartProgram(TEMVO_PATH, {"p"});
  EXPECT_EQ(ReadUntil(temvo, MonthPrompt, 20), Banner + "\n" + MonthPrompt);
  SendInput(temvo, "4\n");
  EXPECT_EQ(ReadUntil(temvo, DatePrompt, 20), DatePrompt);
  SendInput(temvo, "11\n");
  EXPECT_EQ(ReadUntil(temvo, YearPrompt, 20), YearPrompt);
  SendInput(temvo, "1996\n");
  EXPECT_EQ(ReadUntil(temvo, HourPrompt, 20), HourPrompt);
  // The line end is needed here: the input is still open, and without LF the program could go on
  // waiting for the rest of the line.
  SendInput(temvo, "13\n");
  const ProgramOutcome outcome = FinishProgram(temvo);
  // The banner was read with the first prompt, so only the report's own lines are left.
  EXPECT_EQ(outcome.output, Report("4-11-1996 13:00", "-327,277.44").substr(Banner.size()));
  EXPECT_EQ(outcome.status, 0);
#endif
}

}  // namespace

}  // namespace stardate::temvo
