#include "temvo/temvo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "testing/expect_runs.h"
#include "testing/expected_texts.h"
#include "testing/run_testing.h"

namespace stardate::temvo {

namespace {

namespace chr = std::chrono;

const std::string& kBanner = expected::kTemvoBanner;
const std::string& kUsage = expected::kTemvoUsage;

std::string Report(const std::string& realDate, const std::string& starDate) {
  return kBanner + "\nReal date = " + realDate + "\n\nStar date = " + starDate + "\n\n";
}

std::string Error(int number, const std::string& message) {
  return kBanner + kUsage + "\nERROR: (#" + std::to_string(number) + ") - " + message + "\n";
}

const std::string& kTooFew = expected::kTemvoMessages[2];
const std::string& kMonth = expected::kTemvoMessages[3];
const std::string& kDay = expected::kTemvoMessages[4];
const std::string& kYear = expected::kTemvoMessages[5];
const std::string& kHour = expected::kTemvoMessages[6];

void ExpectRuns(const std::vector<FlowCase>& cases) { ExpectFlowRuns(RunTemvo, cases); }

TEST(Temvo, ReportsTheStarDateOfADateAndHour) {
  ExpectRuns({
      {{"4-11-1996", "13"}, Report("4-11-1996 13:00", "-327,277.44"), 0},
      {{"1-1-2323", "0"}, Report("1-1-2323 0:00", "0,000.00"), 0},
      {{"12-31-1996", "23"}, Report("12-31-1996 23:00", "-327,999.89"), 0},  // leap year
      {{"12-31-1995", "23"}, Report("12-31-1995 23:00", "-328,999.89"), 0},  // common year
      {{"1-1-1996", "0"}, Report("1-1-1996 0:00", "-327,000.00"), 0},
      {{"1-1-2000", "0"}, Report("1-1-2000 0:00", "-323,000.00"), 0},
      {{"1-2-2324", "0"}, Report("1-2-2324 0:00", "1,002.73"), 0},
      {{"1-1-1583", "0"}, Report("1-1-1583 0:00", "-740,000.00"), 0},
      {{"1-1-9999", "5"}, Report("1-1-9999 5:00", "7676,000.57"), 0},
      {{"12-31-9999", "23"}, Report("12-31-9999 23:00", "7676,999.89"), 0},
      {{"4-11-1996", "13", "99"}, Report("4-11-1996 13:00", "-327,277.44"), 0},  // fifth ignored
  });
}

// Any character that is not a digit separates the numbers, a minus sign
// and letters too; only an exact "p" or "c" is a mode word.
TEST(Temvo, AnyOtherCharacterSeparatesTheNumbers) {
  const std::string report = Report("4-11-1996 13:00", "-327,277.44");
  ExpectRuns({
      {{"4/11/1996", "13"}, report, 0},
      {{"4", "11", "1996", "13"}, report, 0},
      {{"4.11.1996,13"}, report, 0},
      {{"d4-11-1996h13"}, report, 0},
      {{"-4-11-1996", "-13"}, report, 0},
      {{"P", "4-11-1996", "13"}, report, 0},
      {{"p4-11-1996", "13"}, report, 0},
      {{"c4-11-1996", "13"}, report, 0},
  });
}

// The year is judged by its value: 0..79 and 80..99 are expanded, however
// many digits are typed; leading zeros never matter.
TEST(Temvo, TwoDigitYearsAndLeadingZeros) {
  ExpectRuns({
      {{"1-1-96", "0"}, Report("1-1-1996 0:00", "-327,000.00"), 0},
      {{"1-1-0079", "5"}, Report("1-1-2079 5:00", "-244,000.57"), 0},
      {{"1-1-80", "5"}, Report("1-1-1980 5:00", "-343,000.57"), 0},
      {{"1-1-1996", "023"}, Report("1-1-1996 23:00", "-327,002.62"), 0},
      {{"0012-0031-1996", "0000000000000000000000000000023"},
       Report("12-31-1996 23:00", "-327,999.89"), 0},
  });
}

// The day is checked only against 1..31: past the month's end it counts on
// into the next month, while the real-date line repeats it as typed.
TEST(Temvo, ADayPastTheMonthsEndCountsOn) {
  ExpectRuns({
      {{"2-31-1900", "0"}, Report("2-31-1900 0:00", "-423,167.12"), 0},
      {{"3-3-1900", "0"}, Report("3-3-1900 0:00", "-423,167.12"), 0},
      {{"2-30-1996", "5"}, Report("2-30-1996 5:00", "-327,164.50"), 0},
      {{"3-1-1996", "5"}, Report("3-1-1996 5:00", "-327,164.50"), 0},
  });
}

TEST(Temvo, UsageAndInputErrors) {
  ExpectRuns({
      {{}, kBanner + kUsage, 0},
      {{"4", "11"}, Error(2, kTooFew), 2},
      {{"4-11-1996"}, Error(2, kTooFew), 2},
      {{"13-1-1996"}, Error(2, kTooFew), 2},  // all four runs come before any check
      {{""}, Error(2, kTooFew), 2},
      {{"C"}, Error(2, kTooFew), 2},
      {{"13-1-1996", "5"}, Error(3, kMonth), 3},
      {{"0-1-1996", "5"}, Error(3, kMonth), 3},
      {{"100-1-1996", "5"}, Error(3, kMonth), 3},
      {{"99999999999999999999-1-1996", "5"}, Error(3, kMonth), 3},
      {{"13-32-1996", "24"}, Error(3, kMonth), 3},  // the first failing check decides
      {{"1-0-1996", "5"}, Error(4, kDay), 4},
      {{"1-32-1996", "5"}, Error(4, kDay), 4},
      {{"1-1-100", "5"}, Error(5, kYear), 5},
      {{"1-1-1582", "5"}, Error(5, kYear), 5},
      {{"1-1-10000", "5"}, Error(5, kYear), 5},
      {{"1-1-99999999999", "5"}, Error(5, kYear), 5},
      {{"1-1-1996", "24"}, Error(6, kHour), 6},
      {{"1-1-1996", "1" + std::string(200, '0')}, Error(6, kHour), 6},
  });
}

// The joined command line keeps 255 characters: digits cut at the end lose
// the closing blank and count as too few numbers.
TEST(Temvo, JoinedCommandLineStopsAt255Characters) {
  const std::string pad(241, 'x');  // one character too many for the last blank
  ExpectRuns({
      {{pad, "4-11-1996", "13"}, Error(2, kTooFew), 2},
      {{std::string(240, 'x'), "4-11-1996", "13"}, Report("4-11-1996 13:00", "-327,277.44"), 0},
  });
}

struct PromptCase {
  std::string input;
  std::string realDate;
};

const std::string& kMonthPrompt = expected::kTemvoPrompts[0];
const std::string& kDatePrompt = expected::kTemvoPrompts[1];
const std::string& kYearPrompt = expected::kTemvoPrompts[2];
const std::string& kHourPrompt = expected::kTemvoPrompts[3];

TEST(Temvo, PromptedDate) {
  const FlowOutcome outcome = RunFlow(RunTemvo, {"p"}, "4\n11\n1996\n13\n");
  EXPECT_EQ(outcome.output, kBanner + "\n" + kMonthPrompt + kDatePrompt + kYearPrompt +
                                kHourPrompt + "\nReal date = 4-11-1996 13:00\n\n"
                                "Star date = -327,277.44\n\n");
  EXPECT_EQ(outcome.status, 0);
}

TEST(Temvo, PromptedAnswersRefusedAndAccepted) {
  // Each refused answer draws the same prompt again, with no message.
  const FlowOutcome outcome = RunFlow(
      RunTemvo, {"p", "ignored"},
      "0\n13\n12 \n\nx\n$C\r\n+7\n96\n1996\n  0\n");
  const std::string expected =
      kBanner + "\n" + kMonthPrompt + kMonthPrompt + kMonthPrompt + kMonthPrompt + kMonthPrompt +
      kMonthPrompt + kDatePrompt + kYearPrompt + kYearPrompt + kHourPrompt +
      "\nReal date = 12-7-1996 0:00\n\nStar date = -327,931.69\n\n";
  EXPECT_EQ(outcome.output, expected);
  EXPECT_EQ(outcome.status, 0);
}

TEST(Temvo, InputEndingAtEachPromptIsError7) {
  const std::string prompts[] = {kMonthPrompt, kDatePrompt, kYearPrompt, kHourPrompt};
  const std::string answers[] = {"4\n", "11\n", "1996\n", "13"};
  std::string input;
  std::string shown = kBanner + "\n";
  for (int i = 0; i < 4; ++i) {
    const FlowOutcome outcome = RunFlow(RunTemvo, {"p"}, input + "99\n");
    std::string expected = shown;
    expected += prompts[i] + prompts[i] + "\n" + kUsage;
    expected += "\nERROR: (#7) - Input ended before a valid answer was given.\n";
    EXPECT_EQ(outcome.output, expected) << i;
    EXPECT_EQ(outcome.status, 7);
    input += answers[i];
    shown += prompts[i];
  }
  // The last answer needs no line end, and a lone CR ends it as CR LF does.
  EXPECT_EQ(RunFlow(RunTemvo, {"p"}, input).status, 0);
  const FlowOutcome bareCR = RunFlow(RunTemvo, {"p"}, input + "\r");
  EXPECT_EQ(bareCR.output, kBanner + "\n" + kMonthPrompt + kDatePrompt + kYearPrompt +
                               kHourPrompt + Report("4-11-1996 13:00", "-327,277.44").substr(kBanner.size()));
  EXPECT_EQ(bareCR.status, 0);
}

// What a zone with a fixed offset shows at `now`, by UTC arithmetic apart
// from the C library.
std::string RealDateLineAt(chr::sys_seconds now, chr::hours offset) {
  const auto local = now + offset;
  const chr::sys_days day = chr::floor<chr::days>(local);
  const chr::year_month_day ymd{day};
  return "Real date = " + std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
         std::to_string(static_cast<unsigned>(ymd.day())) + "-" +
         std::to_string(static_cast<int>(ymd.year())) + " " +
         std::to_string(chr::floor<chr::hours>(local - day).count()) + ":00";
}

std::string RealDateLineOf(const std::string& output) {
  const auto start = output.find("Real date = ");
  if (start == std::string::npos) return "(no real date in: " + output + ")";
  std::string line = output.substr(start, output.find('\n', start) - start);
  if (line.ends_with('\r')) line.pop_back();  // a built program's line end on Windows
  return line;
}

// 04:58 UTC on 22 December 2026, when the README's examples were run.
constexpr time_t kReadmeTime = 1797915480;

TEST(Temvo, ClockDateIsTheLocalDateOfTheClock) {
  ASSERT_EQ(chr::sys_seconds{chr::seconds{kReadmeTime}},
            chr::sys_days{chr::year{2026} / chr::December / 22} + chr::hours{4} + chr::minutes{58});
  const auto readmeClock = [](std::span<const char* const> arguments, Console& console) {
    return RunTemvo(arguments, console, [] { return kReadmeTime; });
  };
  {
    const ScopedTimeZone zone(FixedOffsetZone(14).c_str());
    EXPECT_EQ(RunFlow(readmeClock, {"c"}).output, Report("12-22-2026 18:00", "-297,974.66"));
  }
  {
    const ScopedTimeZone zone(FixedOffsetZone(-11).c_str());
    EXPECT_EQ(RunFlow(readmeClock, {"c", "ignored"}).output, Report("12-21-2026 17:00", "-297,971.80"));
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

// Once a write has failed, temvo asks nothing more and reads no input: the
// run ends at the first prompt with status 1, without the usage.
TEST(Temvo, AFailedWriteEndsThePrompts) {
  std::string output;
  Console console{nullptr, nullptr, EIO, &output, "4\n11\n1996\n13\n"};
  const char* const arguments[] = {"p"};
  EXPECT_EQ(RunTemvo(arguments, console), 1);
  EXPECT_EQ(output, kBanner + "\n" + kMonthPrompt);
  EXPECT_EQ(console.memoryInput, "4\n11\n1996\n13\n");
}

TEST(Temvo, ClockWithoutAUsableDateIsError8) {
  const auto farClock = [](std::span<const char* const> arguments, Console& console) {
    return RunTemvo(arguments, console, [] { return time_t{1} << 62; });
  };
  const FlowOutcome outcome = RunFlow(farClock, {"c"});
  EXPECT_EQ(outcome.output, Error(8, "The system clock does not give a usable date."));
  EXPECT_EQ(outcome.status, 8);
}

// The built program, as a user runs it.
TEST(TemvoProgram, RunsAsAUserWould) {
  const ProgramCase kCases[] = {
      {"a report", {.arguments = {"4-11-1996", "13"}}, Report("4-11-1996 13:00", "-327,277.44"),
       "", 0},
      {"the usage", {}, kBanner + kUsage, "", 0},
      {"an input error", {.arguments = {"1-1-1996", "24"}}, Error(6, kHour), "", 6},
      {"input ending at the prompts", {.arguments = {"p"}, .input = "4\r\n11\r\n"},
       kBanner + "\n" + kMonthPrompt + kDatePrompt + kYearPrompt + "\n" + kUsage +
           "\nERROR: (#7) - Input ended before a valid answer was given.\n",
       "", 7},
  };
  ExpectProgramRuns(TEMVO_PATH, kCases);
}

// Zones 25 hours apart in all, where the date differs for most of the day:
// names from the system's zone database where it has one, and fixed
// offsets in the C library's own form.
TEST(TemvoProgram, ClockUnderTimeZones) {
  const struct {
    std::string zone;
    int offset;
    Where where = Where::kEverywhere;
  } kZones[] = {{"Pacific/Kiritimati", 14, Where::kPosix}, {"Pacific/Pago_Pago", -11, Where::kPosix},
                {FixedOffsetZone(14), 14}, {FixedOffsetZone(-11), -11}, {FixedOffsetZone(0), 0}};
  for (const auto& z : kZones) {
    if (!RunsHere(z.where)) continue;
    const auto before = chr::floor<chr::seconds>(chr::system_clock::now());
    const ProgramOutcome outcome = RunProgram(
        TEMVO_PATH, {.arguments = {"c"}, .environment = {"TZ=" + z.zone}});
    const auto after = chr::floor<chr::seconds>(chr::system_clock::now());
    EXPECT_EQ(outcome.status, 0);
    const std::string line = RealDateLineOf(outcome.output);
    EXPECT_TRUE(line == RealDateLineAt(before, chr::hours{z.offset}) ||
                line == RealDateLineAt(after, chr::hours{z.offset}))
        << z.zone << ": " << line;
  }
}

}  // namespace

namespace {

TEST(TemvoProgram, HostileArgumentsAndInput) {
  const std::string report = Report("4-11-1996 13:00", "-327,277.44");
  const size_t longest = LongestArgument(TEMVO_PATH);
  // After a date, room for the date's two arguments and their blanks.
  const size_t longestAfterADate = longest > 15 ? longest - 15 : 0;
  std::vector<std::string> many{"4-11-1996", "13"};
  many.resize(50000, "x");
  const std::string megabyteLine(1 << 20, '7');
  const ProgramCase kCases[] = {
      {"longest argument", {.arguments = {std::string(longest, '7')}}, Error(2, kTooFew), "", 2,
       kArgumentLimitKnown},
      {"longest argument after a date",
       {.arguments = {"4-11-1996", "13", std::string(longestAfterADate, '7')}}, report, "", 0,
       kArgumentLimitKnown},
      {"50,000 arguments", {.arguments = many}, report, "", 0, Where::kLinux},
      {"bytes that are not UTF-8",
       {.arguments = {"\xff" "4\xfe" "11\xc0\x80" "1996\xed\xa0\x80", "13"}}, report, "", 0},
      {"NUL, high bytes and a 1 MiB line at the prompts",
       {.arguments = {"p"},
        .input = std::string("\0\n\xff\xfe\x80\n", 6) + megabyteLine + "\n4\n11\n1996\n13\n"},
       kBanner + "\n" + kMonthPrompt + kMonthPrompt + kMonthPrompt + kMonthPrompt + kDatePrompt +
           kYearPrompt + kHourPrompt + report.substr(kBanner.size()),
       "", 0},
      {"CR LF lines", {.arguments = {"p"}, .input = "4\r\n11\r\n1996\r\n13\r\n"},
       kBanner + "\n" + kMonthPrompt + kDatePrompt + kYearPrompt + kHourPrompt +
           report.substr(kBanner.size()),
       "", 0},
      {"Ctrl-Z, the console's end of input on Windows",
       {.arguments = {"p"}, .input = "4\r\n\x1a" "11\r\n1996\r\n13\r\n"},
       kBanner + "\n" + kMonthPrompt + kDatePrompt + "\n" + kUsage +
           "\nERROR: (#7) - Input ended before a valid answer was given.\n",
       "", 7, Where::kWindows},
      {"Ctrl-Z elsewhere: an answer like any other",
       {.arguments = {"p"}, .input = "4\n\x1a\n11\n1996\n13\n"},
       kBanner + "\n" + kMonthPrompt + kDatePrompt + kDatePrompt + kYearPrompt + kHourPrompt +
           report.substr(kBanner.size()),
       "", 0, Where::kPosix},
      {"end of input at the month", {.arguments = {"p"}}, std::nullopt, "", 7},
      {"end of input at the day", {.arguments = {"p"}, .input = "4\n"}, std::nullopt, "", 7},
      {"end of input at the year", {.arguments = {"p"}, .input = "4\n11\n"}, std::nullopt, "", 7},
      {"end of input at the hour", {.arguments = {"p"}, .input = "4\n11\n1996\n" + megabyteLine},
       std::nullopt, "", 7},
  };
  ExpectProgramRuns(TEMVO_PATH, kCases);
}

TEST(TemvoProgram, BrokenOutputIsReported) {
  const std::string full = "temvo: write error: No space left on device\n";
  std::string endless;  // as from `yes`: more refused answers than any test waits for
  for (int i = 0; i < 200000; ++i) endless += "y\n";
  const ProgramCase kCases[] = {
      {"full disk", {.arguments = {"4-11-1996", "13"}, .outputPath = "/dev/full"}, "", full, 1,
       Where::kLinux},
      {"full disk, usage", {.outputPath = "/dev/full"}, "", full, 1, Where::kLinux},
      {"full disk, input error keeps its status",
       {.arguments = {"1-1-1996", "24"}, .outputPath = "/dev/full"}, "", full, 6, Where::kLinux},
      {"full disk at the prompts",
       {.arguments = {"p"}, .input = "4\n11\n1996\n13\n", .outputPath = "/dev/full"}, "", full, 1,
       Where::kLinux},
      {"full disk at the prompts, no input: the prompt's write fails first",
       {.arguments = {"p"}, .outputPath = "/dev/full"}, "", full, 1, Where::kLinux},
      {"full disk at the prompts with endless refused answers",
       {.arguments = {"p"}, .input = endless, .outputPath = "/dev/full"}, "", full, 1,
       Where::kLinux},
      {"closed output at the prompts", {.arguments = {"p"}, .input = endless, .closeOutput = true},
       std::nullopt, "temvo: write error: Bad file descriptor\n", 1},
      {"closed output", {.arguments = {"4-11-1996", "13"}, .closeOutput = true}, std::nullopt,
       "temvo: write error: Bad file descriptor\n", 1},
      {"a pipe nobody reads at the prompts, SIGPIPE ignored",
       {.arguments = {"p"}, .input = endless, .brokenPipe = true, .ignoreSigpipe = true},
       std::nullopt, "temvo: write error: Broken pipe\n", 1, Where::kPosix},
      {"a pipe nobody reads, SIGPIPE ignored",
       {.arguments = {"4-11-1996", "13"}, .brokenPipe = true, .ignoreSigpipe = true},
       std::nullopt, "temvo: write error: Broken pipe\n", 1, Where::kPosix},
      {"closed pipe: the ordinary SIGPIPE", {.arguments = {"4-11-1996", "13"}, .brokenPipe = true},
       std::nullopt, "", 128 + 13, Where::kPosix},
      {"a pipe nobody reads: no SIGPIPE on Windows",
       {.arguments = {"4-11-1996", "13"}, .brokenPipe = true}, std::nullopt,
       "temvo: write error: Broken pipe\n", 1, Where::kWindows},
      {"a pipe nobody reads at the prompts, on Windows",
       {.arguments = {"p"}, .input = endless, .brokenPipe = true}, std::nullopt,
       "temvo: write error: Broken pipe\n", 1, Where::kWindows},
  };
  ExpectProgramRuns(TEMVO_PATH, kCases);
}

}  // namespace

namespace {

// The prompts reach a reader through a pipe before the program waits for
// the answer: each is read here before the answer is written.
TEST(TemvoProgram, EachPromptIsShownBeforeItsAnswerIsRead) {
#ifdef _WIN32
  GTEST_SKIP() << "the live pipes of this test are POSIX";
#else
  LiveProgram temvo = StartProgram(TEMVO_PATH, {"p"});
  EXPECT_EQ(ReadUntil(temvo, kMonthPrompt, 20), kBanner + "\n" + kMonthPrompt);
  SendInput(temvo, "4\n");
  EXPECT_EQ(ReadUntil(temvo, kDatePrompt, 20), kDatePrompt);
  SendInput(temvo, "11\n");
  EXPECT_EQ(ReadUntil(temvo, kYearPrompt, 20), kYearPrompt);
  SendInput(temvo, "1996\n");
  EXPECT_EQ(ReadUntil(temvo, kHourPrompt, 20), kHourPrompt);
  SendInput(temvo, "13\n");
  const ProgramOutcome outcome = FinishProgram(temvo);
  EXPECT_EQ(outcome.output, Report("4-11-1996 13:00", "-327,277.44").substr(kBanner.size()));
  EXPECT_EQ(outcome.status, 0);
#endif
}

TEST(ErrorExit, UnknownNumbersAreUnanticipated) {
  const auto run = [](std::span<const char* const>, Console& console) {
    return ErrorExit(console, static_cast<DateSourceError>(9));
  };
  const FlowOutcome outcome = RunFlow(run, {});
  EXPECT_EQ(outcome.status, 9);
  EXPECT_TRUE(outcome.output.ends_with("\n\nERROR: (#9) - Unanticipated error of unknown type.\n"))
      << outcome.output;
}

}  // namespace

}  // namespace stardate::temvo
