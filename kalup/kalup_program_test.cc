// Runs the built kalup as a user would: hostile arguments, broken output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalup/kalup.h"
#include "kalup/kalup_test_support.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"
#include "testing/program_runs.h"

namespace stardate::kalup {

namespace {

TEST(KalupProgram, RunsAsAUserWould) {
  const ProgramCase Cases[] = {
      {"a sentence",
       {.arguments = {"41153.7"}},
       Sentence("Star date 41153.7 is February 26, 2364, at 6:06 o'clock."),
       "",
       0},
      {"the usage", {}, Banner + Usage, "", 0},
      {"not a star date", {.arguments = {"41153,7"}}, NotANumber, "", 2},
      {"out of range", {.arguments = {"1e63"}}, OutOfRange, "", 207},
  };
  ExpectProgramRuns(KALUP_PATH, Cases);
}

TEST(KalupProgram, HostileArguments) {
  const size_t longest = LongestArgument(KALUP_PATH);
  // Blanks make Windows quote the argument: two characters less there.
  const std::string padded = std::string(longest > 3 ? longest - 3 : 0, ' ') + "0";
  std::vector<std::string> many{"41153.7"};
  many.resize(50000, "x");
  const ProgramCase Cases[] = {
      {"longest argument, echoed whole",
       {.arguments = {padded}},
       Sentence("Star date " + padded + " is January 1, 2323, at 0:00 o'clock."),
       "",
       0,
       ArgumentLimitKnown},
      {"longest number",
       {.arguments = {std::string(longest, '9')}},
       NotANumber,
       "",
       2,
       ArgumentLimitKnown},
      {"50,000 arguments",
       {.arguments = many},
       Sentence("Star date 41153.7 is February 26, 2364, at 6:06 o'clock."),
       "",
       0,
       Where::Linux},
      {"bytes that are not UTF-8",
       {.arguments = {"\xff\xfe"
                      "41153.7"}},
       NotANumber,
       "",
       2},
      {"a lone high byte", {.arguments = {"\x80"}}, NotANumber, "", 2},
  };
  ExpectProgramRuns(KALUP_PATH, Cases);
}

TEST(KalupProgram, BrokenOutputIsReported) {
  const std::string full = "kalup: write error: No space left on device\n";
  const ProgramCase Cases[] = {
      {"full disk",
       {.arguments = {"41153.7"}, .outputPath = "/dev/full"},
       "",
       full,
       1,
       Where::Linux},
      {"full disk, not a number keeps its status",
       {.arguments = {"abc"}, .outputPath = "/dev/full"},
       "",
       full,
       2,
       Where::Linux},
      {"full disk, out of range keeps its status",
       {.arguments = {"1e63"}, .outputPath = "/dev/full"},
       "",
       full,
       207,
       Where::Linux},
      {"closed output",
       {.arguments = {"41153.7"}, .closeOutput = true},
       std::nullopt,
       "kalup: write error: Bad file descriptor\n",
       1},
      {"closed pipe: the ordinary SIGPIPE",
       {.arguments = {"41153.7"}, .brokenPipe = true},
       std::nullopt,
       "",
       128 + 13,
       Where::Posix},
      {"a pipe nobody reads, SIGPIPE ignored",
       {.arguments = {"41153.7"}, .brokenPipe = true, .ignoreSigpipe = true},
       std::nullopt,
       "kalup: write error: Broken pipe\n",
       1,
       Where::Posix},
      {"a pipe nobody reads: no SIGPIPE on Windows",
       {.arguments = {"41153.7"}, .brokenPipe = true},
       std::nullopt,
       "kalup: write error: Broken pipe\n",
       1,
       Where::Windows},
  };
  ExpectProgramRuns(KALUP_PATH, Cases);
}

// The echo reaches a reader before the date is written. The output pipe has
// room for the banner and the echo with a few bytes to spare, fewer than the
// sentence: the program then waits to write the sentence, and the reader
// finds the echo whole with nothing after it. Held back and written with the
// sentence, the echo would arrive with the sentence's first bytes.
TEST(KalupProgram, TheEchoIsShownBeforeTheDateIsWritten) {
#if !defined(__linux__) || defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "needs a pipe of a chosen size, as Linux makes";
#else
  const size_t room = SmallestPipeRoom();
  const std::string sentence = "February 26, 2364, at 6:06 o'clock.\n";
  const std::string echoAround = Banner + "\nStar date " + "41153.7" + " is ";
  constexpr size_t Spare = 8;
  ASSERT_GT(room, echoAround.size() + Spare);
  ASSERT_LT(Spare, sentence.size());
  // Leading blanks, which the reading skips, make the echo as long as needed.
  const std::string argument = std::string(room - Spare - echoAround.size(), ' ') + "41153.7";
  const std::string echo = Banner + "\nStar date " + argument + " is ";
  ASSERT_EQ(echo.size(), room - Spare);
  LiveProgram kalup = StartProgram(KALUP_PATH, {argument}, room);
  EXPECT_EQ(ReadUntil(kalup, echo, 20), echo);
  const ProgramOutcome outcome = FinishProgram(kalup);
  EXPECT_EQ(outcome.output, sentence);
  EXPECT_EQ(outcome.status, 0);
#endif
}

}  // namespace

}  // namespace stardate::kalup
