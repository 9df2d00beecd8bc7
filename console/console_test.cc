/*
 * Pins down how ReadLine splits input into lines and how FinishRun turns a failed write into an
 * error line and an exit status. The line tests read a text through an in-memory console. The
 * write tests need real streams instead: they build a Console on a stdio stream that must fail,
 * have FinishRun report to a temporary file, and read that file back.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/in_memory_run.h"

namespace stardate {

namespace {

// Lines gives the lines of `input`, read from memory as the in-process runs read it;
// the built programs read the same bytes from their standard input.
std::vector<std::optional<std::string>> Lines(const std::string& input, size_t keep) {
  std::string unused;
  Console console = InMemoryConsole(unused, input);
  std::vector<std::optional<std::string>> lines;
  for (;;) {
    // The closing nullopt is kept too, so each expected list also proves that nothing follows its
    // last line; an empty line is a present, empty string and does not stop the loop.
    lines.push_back(ReadLine(console, keep));
    if (!lines.back()) break;
  }
  return lines;
}

using Line = std::optional<std::string>;

TEST(ReadLine, LineEndsAndTheCut) {
  EXPECT_EQ(Lines("12\r\n\n34", 255), (std::vector<Line>{"12", "", "34", std::nullopt}));
  EXPECT_EQ(Lines("a\rb\r\r\n", 255), (std::vector<Line>{"a\rb\r", std::nullopt}));
  EXPECT_EQ(Lines("", 255), (std::vector<Line>{std::nullopt}));
  // The explicit length 4 carries the text past its NUL, and the literal is split because \0
  // followed by 2 would be read as one octal escape.
  EXPECT_EQ(Lines(std::string("1\0"
                              "2\n",
                              4),
                  255),
            (std::vector<Line>{std::string("1\0"
                                           "2",
                                           3),
                               std::nullopt}));
  // With keep 3, abcdef gives abc and the rest of that line is dropped, so the next read starts at
  // xy.
  EXPECT_EQ(Lines("abcdef\r\nxy\n", 3), (std::vector<Line>{"abc", "xy", std::nullopt}));
  EXPECT_EQ(Lines("abc\r\n", 3), (std::vector<Line>{"abc", std::nullopt}));
  EXPECT_EQ(Lines("ab\r\n", 3), (std::vector<Line>{"ab", std::nullopt}));
  EXPECT_EQ(Lines("13\r", 255), (std::vector<Line>{"13", std::nullopt}));  // CR, then the end
  EXPECT_EQ(Lines("abc\r", 3), (std::vector<Line>{"abc", std::nullopt}));
  EXPECT_EQ(Lines("13\r\r", 255), (std::vector<Line>{"13\r", std::nullopt}));
  EXPECT_EQ(Lines("\r", 255), (std::vector<Line>{"", std::nullopt}));
  EXPECT_EQ(Lines(std::string(1 << 20, 'x') + "\n7\n", 255),
            (std::vector<Line>{std::string(255, 'x'), "7", std::nullopt}));
}

TEST(FinishRun, ReportsAFailedWriteWithItsReason) {
#ifndef __linux__
  GTEST_SKIP() << "needs /dev/full";
#else
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  FILE* errors = std::tmpfile();
  Console console{stdin, full};
  WriteLine(console, "hello");
  // The failed write turns status 0 into 1, while the 6 below comes back unchanged; both calls
  // write the error line, so the text holds it twice.
  EXPECT_EQ(FinishRun(console, "prog", 0, errors), 1);
  EXPECT_EQ(console.writeError, ENOSPC);
  EXPECT_EQ(FinishRun(console, "prog", 6, errors), 6);  // an error status stays
  std::rewind(errors);
  // Zero-filled and read one byte short, so the text stays NUL-terminated for the comparison.
  char text[200] = {};
  EXPECT_GT(std::fread(text, 1, sizeof text - 1, errors), 0u);
  EXPECT_STREQ(text,
               "prog: write error: No space left on device\n"
               "prog: write error: No space left on device\n");
  static_cast<void>(std::fclose(errors));
  static_cast<void>(std::fclose(full));
#endif
}

// A terminal whose other end has hung up: the line-buffered stream fails in
// the flush inside fwrite, which still reports every byte written; only the
// stream's error flag shows it.
TEST(FinishRun, ReportsAFailureShownOnlyByTheErrorFlag) {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "needs a POSIX terminal";
#else
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  FILE* terminal = std::fopen(ptsname(master), "w");
  ASSERT_NE(terminal, nullptr);
  ASSERT_EQ(setvbuf(terminal, nullptr, _IOLBF, 0), 0);
  // Closing the master before anything is written hangs up the terminal, which makes the later
  // write fail with EIO.
  close(master);
  FILE* errors = std::tmpfile();
  Console console{stdin, terminal};
  WriteLine(console, "hello");
  EXPECT_EQ(FinishRun(console, "prog", 0, errors), 1);
  std::rewind(errors);
  char text[200] = {};
  EXPECT_GT(std::fread(text, 1, sizeof text - 1, errors), 0u);
  EXPECT_STREQ(text, "prog: write error: Input/output error\n");
  static_cast<void>(std::fclose(errors));
  static_cast<void>(std::fclose(terminal));
#endif
}

}  // namespace

}  // namespace stardate
