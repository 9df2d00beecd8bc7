// Test support: run a program's flow in-process, or its built binary as a
// user would, and collect what it wrote and its exit status.
#ifndef TESTING_RUN_TESTING_H_
#define TESTING_RUN_TESTING_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"

namespace stardate {

// Pointers to the arguments' texts, as a command line hands them over.
std::vector<const char*> ArgumentPointers(const std::vector<std::string>& arguments);

using Flow = int (*)(std::span<const char* const> arguments, Console& console);

struct FlowOutcome {
  std::string output;
  int status;
};

// Runs `flow` with `arguments` and `input` as standard input, writing into
// memory.
FlowOutcome RunFlow(Flow flow, const std::vector<std::string>& arguments,
                    std::string_view input = {});

struct ProgramOutcome {
  std::string output;  // standard output
  std::string errors;  // standard error
  int status;          // exit status, or 128 + signal number
};

struct ProgramRun {
  std::vector<std::string> arguments;
  std::string input;                      // standard input
  std::vector<std::string> environment;   // "NAME=value" added to the parent's
  const char* outputPath = nullptr;       // standard output to this file instead
  bool closeOutput = false;               // start with standard output closed
  bool brokenPipe = false;                // standard output a pipe nobody reads
  bool ignoreSigpipe = false;             // start with SIGPIPE ignored (POSIX)
};

// Runs the program at `path` in a child process with run.input as its
// standard input, and collects its output, errors and exit status.
ProgramOutcome RunProgram(const std::string& path, const ProgramRun& run);

// Sets TZ for the life of the guard, and puts back what was there.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadZone_;
  std::string previous_;
};

// TZ for a zone `hoursEast` of UTC with no summer time, in the form the C
// library takes: "<+14>-14" on POSIX systems, "UTC-14" on Windows.
std::string FixedOffsetZone(int hoursEast);

// Where a case can run: some are facts of one kind of system (/dev/full,
// SIGPIPE, Linux's 128 KiB argument, a terminal), some of Windows.
enum class Where { kEverywhere, kPosix, kLinux, kWindows };
constexpr bool RunsHere(Where where) {
#if defined(_WIN32)
  return where == Where::kEverywhere || where == Where::kWindows;
#elif defined(__linux__)
  return where != Where::kWindows;
#else
  return where == Where::kEverywhere || where == Where::kPosix;
#endif
}

// The longest single argument the system hands a program at `path`: Linux
// takes 128 KiB with its NUL; Windows a whole command line of 32,767
// characters with its NUL, the program's path and a blank included. 0 where
// it is not known here; the cases that use it are marked kArgumentLimitKnown.
size_t LongestArgument(const std::string& path);
#if defined(_WIN32)
inline constexpr Where kArgumentLimitKnown = Where::kWindows;
#else
inline constexpr Where kArgumentLimitKnown = Where::kLinux;
#endif

#ifndef _WIN32
// A program running with its standard input and output on pipes, for a
// test that reads what it shows before it answers.
struct LiveProgram {
  int pid;
  int input;   // the write end of the program's standard input
  int output;  // the read end of its standard output
};

LiveProgram StartProgram(const std::string& path, const std::vector<std::string>& arguments);

// Reads the program's output until it ends with `expected` or `seconds`
// pass, and returns what was read: a prompt not pushed out shows as a
// timeout with the text before it.
std::string ReadUntil(const LiveProgram& program, std::string_view expected, int seconds);

void SendInput(const LiveProgram& program, std::string_view text);

// Closes the input, reads the rest of the output and waits for the end.
ProgramOutcome FinishProgram(LiveProgram& program);
#endif

}  // namespace stardate

#endif  // TESTING_RUN_TESTING_H_
